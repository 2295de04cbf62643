#!/usr/bin/env python3
"""Generates the game's synthesized sounds into data/audio/ (OGG Vorbis through oggenc when it is
installed, WAV otherwise). Every sound is made from a recipe below, with a fixed seed, so the
output is the same on every run.

Usage: tools/sounds/make_sounds.py [name ...]   (no names: every sound)
Needs: python3; oggenc from Debian's vorbis-tools for the OGG files."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
import synth  # noqa: E402
from synth import add_noise, add_tone, buffer, fade_edges, midi_hz, normalize, render_song  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "audio")


# --- staff effects

def staff_tickle():
    # a giggle: four quick "hee" chirps bouncing up and down with a wobble, over a soft bubble
    b = buffer(0.75)
    for i, (start, f0, f1) in enumerate([(0.0, 760, 1040), (0.14, 900, 1180), (0.28, 820, 1100), (0.44, 980, 700)]):
        add_tone(b, start, 0.11, f0, "triangle", 0.32, {"attack": 0.008, "decay": 0.05, "sustain": 0.5, "release": 0.05},
                 freq_end=f1, vibrato=0.04)
        add_tone(b, start, 0.11, f0 * 2, "sine", 0.08, {"attack": 0.008, "decay": 0.05, "sustain": 0.3, "release": 0.05},
                 freq_end=f1 * 2)
    add_tone(b, 0.0, 0.6, 220, "soft", 0.08, {"attack": 0.05, "decay": 0.2, "sustain": 0.5, "release": 0.2}, freq_end=330)
    return b


# --- interface effects

def ui_click():
    b = buffer(0.12)
    add_tone(b, 0, 0.035, 1250, "sine", 0.6, {"attack": 0.001, "decay": 0.03, "sustain": 0.0, "release": 0.03}, freq_end=900)
    add_tone(b, 0.012, 0.05, 1800, "sine", 0.25, {"attack": 0.001, "decay": 0.04, "sustain": 0.0, "release": 0.04})
    return b


def transition_in():
    # a rising, airy whoosh with a soft pop when the curtain closes
    b = buffer(0.7)
    add_noise(b, 0, 0.55, 0.35, decay=2.0, lowpass=0.12, seed=11)
    add_tone(b, 0, 0.45, 300, "soft", 0.25, {"attack": 0.15, "decay": 0.1, "sustain": 0.8, "release": 0.1}, freq_end=900)
    add_tone(b, 0.45, 0.08, 660, "sine", 0.35, {"attack": 0.002, "decay": 0.07, "sustain": 0.0, "release": 0.08}, freq_end=990)
    return b


def transition_out():
    # the curtain opening: a falling whoosh and a bright two-note chime
    b = buffer(0.9)
    add_noise(b, 0, 0.5, 0.3, decay=3.0, lowpass=0.1, seed=12)
    add_tone(b, 0, 0.4, 900, "soft", 0.2, {"attack": 0.05, "decay": 0.1, "sustain": 0.7, "release": 0.1}, freq_end=350)
    add_tone(b, 0.35, 0.12, midi_hz(84), "bell", 0.25, {"attack": 0.002, "decay": 0.3, "sustain": 0.1, "release": 0.3})
    add_tone(b, 0.47, 0.12, midi_hz(91), "bell", 0.2, {"attack": 0.002, "decay": 0.3, "sustain": 0.1, "release": 0.3})
    return b


def collection_success():
    # a happy rising arpeggio: an object was found
    b = buffer(0.9)
    for i, n in enumerate([72, 76, 79, 84]):
        add_tone(b, i * 0.09, 0.16, midi_hz(n), "bell", 0.3, {"attack": 0.002, "decay": 0.25, "sustain": 0.2, "release": 0.25})
    return b


def collection_complete():
    # a little fanfare: a collection is complete
    b = buffer(1.8)
    notes = [(0.0, 72, 0.12), (0.13, 72, 0.12), (0.26, 72, 0.12), (0.4, 79, 0.5), (0.95, 76, 0.15), (1.1, 84, 0.55)]
    for t, n, length in notes:
        add_tone(b, t, length, midi_hz(n), "pulse", 0.22, {"attack": 0.005, "decay": 0.05, "sustain": 0.8, "release": 0.12})
        add_tone(b, t, length, midi_hz(n - 12), "triangle", 0.18, {"attack": 0.005, "decay": 0.05, "sustain": 0.8, "release": 0.12})
    add_noise(b, 1.1, 0.6, 0.08, decay=4.0, lowpass=0.9, seed=21)
    return b


# --- music: three house tracks, a mission track and a mini-game track (whole bars, seamless)

C, D, E, F, G, A = 60, 62, 64, 65, 67, 69

HOUSE_MOTIFS = [
    [(0, 4, 1), (1, 5, 0.5), (1.5, 4, 0.5), (2, 2, 1), (3, 0, 1)],
    [(0, 2, 0.5), (0.5, 4, 0.5), (1, 7, 1.5), (3, 6, 1)],
    [(0, 7, 1), (1, 6, 0.5), (1.5, 5, 0.5), (2, 4, 1.5)],
    [(0, 3, 1), (1, 2, 1), (2, 1, 1), (3, 4, 1)],
]

SONGS = {
    "music_house_01": dict(bpm=112, bars=24, key=C, lead="pulse", pad="soft", bass="triangle", seed=1,
                           progression=[(C, "maj"), (G, "maj"), (A - 12, "min"), (F, "maj")], motifs=HOUSE_MOTIFS),
    "music_house_02": dict(bpm=104, bars=20, key=F, lead="soft", pad="soft", bass="triangle", seed=2,
                           progression=[(F, "maj"), (D, "min"), (A - 12 + 12 - 12, "min"), (C, "maj")],
                           motifs=[[(0, 0, 1.5), (1.5, 2, 0.5), (2, 4, 1), (3, 2, 1)], [(0, 5, 1), (1, 4, 1), (2, 2, 2)],
                                   [(0, 4, 0.5), (0.5, 5, 0.5), (1, 7, 1), (2, 5, 1), (3, 4, 1)], [(0, 2, 2), (2, 1, 1), (3, 0, 1)]]),
    "music_house_03": dict(bpm=120, bars=24, key=G - 12, lead="square", pad="soft", bass="triangle", seed=3,
                           progression=[(G - 12, "maj"), (E - 12, "min"), (C, "maj"), (D, "maj")],
                           motifs=[[(0, 7, 0.5), (0.5, 9, 0.5), (1, 11, 1), (2, 9, 0.5), (2.5, 7, 0.5), (3, 4, 1)],
                                   [(0, 4, 1), (1, 7, 1), (2, 8, 1), (3, 7, 1)], [(0, 11, 1.5), (1.5, 9, 0.5), (2, 7, 2)],
                                   [(0, 5, 0.5), (0.5, 7, 0.5), (1, 9, 1), (2, 7, 1), (3, 6, 1)]]),
    "music_mission_01": dict(bpm=138, bars=32, key=D, lead="square", pad="soft", bass="square", seed=4,
                             progression=[(D, "maj"), (D, "maj"), (G, "maj"), (A, "maj")],
                             motifs=[[(0, 0, 0.5), (0.5, 0, 0.5), (1, 4, 0.5), (1.5, 4, 0.5), (2, 7, 1), (3, 4, 1)],
                                     [(0, 8, 1), (1, 7, 0.5), (1.5, 6, 0.5), (2, 4, 2)]]),
    "music_minigames": dict(bpm=126, bars=24, key=A - 12, lead="pulse", pad="soft", bass="triangle", seed=5,
                            progression=[(A - 12, "maj"), (F + 12 - 12, "maj"), (D, "maj"), (E, "maj")],
                            motifs=[[(0, 4, 0.5), (0.5, 2, 0.5), (1, 0, 0.5), (1.5, 2, 0.5), (2, 4, 1), (3, 4, 1)],
                                    [(0, 2, 0.5), (0.5, 2, 0.5), (1, 2, 1), (2, 4, 0.5), (2.5, 7, 0.5), (3, 7, 1)]]),
}


EFFECTS = {
    "staff_tickle": staff_tickle,
    "ui_button_clicked_standard": ui_click,
    "ui_transition_in": transition_in,
    "ui_transition_out": transition_out,
    "ui_collection_success": collection_success,
    "ui_collection_complete": collection_complete,
}


def render(name):
    if name in EFFECTS:
        b = EFFECTS[name]()
        normalize(b, 0.85)
        fade_edges(b)
        return b
    song = dict(SONGS[name])
    return render_song(song, song.pop("seed"))


def main(names):
    os.makedirs(OUT, exist_ok=True)
    names = names or list(EFFECTS) + list(SONGS)
    encoder = shutil.which("oggenc")
    for name in names:
        if name not in EFFECTS and name not in SONGS:
            sys.exit(f"unknown sound '{name}'")
        buf = render(name)
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, name + ".wav")
            synth.write_wav(wav, buf)
            if encoder:
                target = os.path.join(OUT, name + ".ogg")
                subprocess.run([encoder, "-Q", "-q", "3", "-o", target, wav], check=True)
            else:
                target = os.path.join(OUT, name + ".wav")
                shutil.copy(wav, target)
        print(f"{os.path.relpath(target, ROOT)}  {len(buf) / synth.RATE:.2f} s")


if __name__ == "__main__":
    main(sys.argv[1:])
