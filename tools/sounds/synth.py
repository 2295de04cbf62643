"""A small synthesizer for the game's sounds: oscillators, envelopes, noise drums and a
pattern sequencer. Pure Python (standard library only); output is mono 16-bit PCM."""

import array
import math
import random
import struct
import wave

RATE = 22050


def buffer(seconds):
    return array.array("f", bytes(4 * int(seconds * RATE)))


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def osc(kind, phase):
    """One sample of a waveform at phase (in cycles)."""
    p = phase % 1.0
    if kind == "sine":
        return math.sin(2 * math.pi * p)
    if kind == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if kind == "square":
        return 0.6 if p < 0.5 else -0.6
    if kind == "pulse":
        return 0.6 if p < 0.25 else -0.6
    if kind == "soft":  # a rounded organ-like tone: fundamental with two soft overtones
        return 0.75 * math.sin(2 * math.pi * p) + 0.2 * math.sin(4 * math.pi * p) + 0.08 * math.sin(6 * math.pi * p)
    if kind == "horn":  # a round, reedy tone for sirens: a few soft harmonics, no square edges
        return (0.8 * math.sin(2 * math.pi * p) + 0.2 * math.sin(4 * math.pi * p) + 0.22 * math.sin(6 * math.pi * p)
                + 0.08 * math.sin(8 * math.pi * p) + 0.09 * math.sin(10 * math.pi * p) + 0.03 * math.sin(14 * math.pi * p))
    if kind == "bell":
        return 0.6 * math.sin(2 * math.pi * p) + 0.3 * math.sin(2 * math.pi * p * 2.76) + 0.15 * math.sin(2 * math.pi * p * 5.4)
    raise ValueError(kind)


def adsr(t, length, attack=0.01, decay=0.08, sustain=0.7, release=0.08):
    """Envelope value at time t of a note held for `length` seconds."""
    if t < 0:
        return 0.0
    if t < attack:
        return t / attack
    if t < attack + decay:
        return 1.0 - (1.0 - sustain) * (t - attack) / decay
    if t < length:
        return sustain
    r = t - length
    return sustain * max(0.0, 1.0 - r / release)


def add_tone(buf, start, length, freq, kind="soft", volume=0.3, env=None, freq_end=None, vibrato=0.0, wrap=False):
    """Adds a tone; with `wrap`, what runs past the end is mixed into the start (seamless loops)."""
    env = env or {}
    release = env.get("release", 0.08)
    total = length + release
    n = int(total * RATE)
    s0 = int(start * RATE)
    phase = 0.0
    size = len(buf)
    for i in range(n):
        t = i / RATE
        f = freq if freq_end is None else freq + (freq_end - freq) * min(1.0, t / max(length, 1e-6))
        if vibrato:
            f *= 1.0 + vibrato * math.sin(2 * math.pi * 5.5 * t)
        phase += f / RATE
        v = osc(kind, phase) * adsr(t, length, **env) * volume
        j = s0 + i
        if j >= size:
            if not wrap:
                break
            j %= size
        buf[j] += v


def add_noise(buf, start, length, volume=0.3, decay=30.0, lowpass=0.5, seed=1, wrap=False):
    """A burst of filtered noise with an exponential decay (hats, snares, swooshes)."""
    rng = random.Random(seed)
    n = int(length * RATE)
    s0 = int(start * RATE)
    last = 0.0
    size = len(buf)
    for i in range(n):
        t = i / RATE
        x = rng.uniform(-1, 1)
        last = last + lowpass * (x - last)
        j = s0 + i
        if j >= size:
            if not wrap:
                break
            j %= size
        buf[j] += last * volume * math.exp(-decay * t)


def add_kick(buf, start, volume=0.5, wrap=False):
    add_tone(buf, start, 0.12, 120, "sine", volume, {"attack": 0.002, "decay": 0.1, "sustain": 0.0, "release": 0.05}, freq_end=45, wrap=wrap)


def add_snare(buf, start, volume=0.22, seed=3, wrap=False):
    add_noise(buf, start, 0.18, volume, decay=22.0, lowpass=0.6, seed=seed, wrap=wrap)
    add_tone(buf, start, 0.05, 220, "triangle", volume * 0.5, {"attack": 0.001, "decay": 0.04, "sustain": 0.0, "release": 0.03}, wrap=wrap)


def add_hat(buf, start, volume=0.08, seed=5, wrap=False):
    add_noise(buf, start, 0.05, volume, decay=70.0, lowpass=0.95, seed=seed, wrap=wrap)


def normalize(buf, peak=0.89):
    m = max(1e-9, max(abs(x) for x in buf))
    g = peak / m
    for i in range(len(buf)):
        buf[i] *= g


def soft_clip(buf):
    for i in range(len(buf)):
        buf[i] = math.tanh(buf[i])


def fade_edges(buf, seconds=0.004):
    """Short fades at both ends so one-shots never click."""
    n = min(len(buf) // 2, int(seconds * RATE))
    for i in range(n):
        g = i / n
        buf[i] *= g
        buf[-1 - i] *= g


def write_wav(path, buf):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, x)) * 32767)) for x in buf))


# --- music

MAJOR = [0, 2, 4, 5, 7, 9, 11]


def chord_notes(root, quality):
    return [root, root + (4 if quality == "maj" else 3), root + 7]


def render_song(song, seed):
    """Renders a loop from a song description; the length is a whole number of bars and note
    tails wrap around, so the end joins the start without a seam."""
    rng = random.Random(seed)
    bpm = song["bpm"]
    beat = 60.0 / bpm
    bars = song["bars"]
    progression = song["progression"]  # list of (root midi, quality), one per bar, repeated
    key = song["key"]
    buf = buffer(bars * 4 * beat)
    melody_motifs = song["motifs"]
    for bar in range(bars):
        root, quality = progression[bar % len(progression)]
        t0 = bar * 4 * beat
        # bass: root and fifth on the beats
        for b in range(4):
            note = root - 24 + (7 if b % 2 else 0)
            add_tone(buf, t0 + b * beat, beat * 0.8, midi_hz(note), song.get("bass", "triangle"), 0.28,
                     {"attack": 0.005, "decay": 0.1, "sustain": 0.6, "release": 0.05}, wrap=True)
        # chords: off-beat stabs
        for b in range(4):
            for n in chord_notes(root, quality):
                add_tone(buf, t0 + (b + 0.5) * beat, beat * 0.3, midi_hz(n), song.get("pad", "soft"), 0.07,
                         {"attack": 0.01, "decay": 0.08, "sustain": 0.5, "release": 0.06}, wrap=True)
        # drums
        for b in range(4):
            if b in (0, 2):
                add_kick(buf, t0 + b * beat, 0.45, wrap=True)
            else:
                add_snare(buf, t0 + b * beat, 0.16, seed=bar * 4 + b, wrap=True)
            add_hat(buf, t0 + (b + 0.5) * beat, 0.05, seed=100 + bar * 4 + b, wrap=True)
        # melody: a motif of (beat offset, scale degree, length in beats) over the chord
        motif = melody_motifs[(bar // 2) % len(melody_motifs)]
        for offset, degree, length in motif:
            octave, step = divmod(degree, 7)
            base = key + 12 * octave + MAJOR[step]
            # keep melody notes that clash with the chord close to a chord tone
            note = base
            if rng.random() < 0.15:
                note = chord_notes(root, quality)[rng.randrange(3)] + 12
            add_tone(buf, t0 + offset * beat, length * beat * 0.9, midi_hz(note), song.get("lead", "pulse"), 0.16,
                     {"attack": 0.01, "decay": 0.05, "sustain": 0.75, "release": 0.07}, vibrato=0.004, wrap=True)
        # sparkle: a bell on the first beat of every fourth bar
        if bar % 4 == 0:
            add_tone(buf, t0, beat * 1.5, midi_hz(key + 24), "bell", 0.06, {"attack": 0.002, "decay": 0.4, "sustain": 0.2, "release": 0.4}, wrap=True)
    normalize(buf, 0.9)  # into tanh's gentle range: a little warmth, no hard distortion
    soft_clip(buf)
    normalize(buf, 0.8)
    return buf
