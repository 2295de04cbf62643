#!/usr/bin/env python3
"""Generates the jigsaw's effects into data/audio/ with the writer of make_sounds.py (through the
loudness plan): a piece picked up (a soft wooden lift), a piece placed (a click that settles), a
wrong cell (a short friendly buzz), the finished puzzle (a bright fanfare with sparkles) and the
entrance in the kitchen (the pieces rattling in their box).

Usage: tools/sounds/make_puzzle_sounds.py [name ...]   (no names: all five)"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_sounds  # noqa: E402
from synth import add_noise, add_tone, buffer, midi_hz  # noqa: E402


def puzzle_pickup():
    # a wooden piece lifted off the table: a soft knock and a small rising blip
    b = buffer(0.25)
    add_noise(b, 0.0, 0.06, 0.25, decay=60.0, lowpass=0.25, seed=5101)
    add_tone(b, 0.0, 0.05, 220, "soft", 0.3, {"attack": 0.001, "decay": 0.04, "sustain": 0.0, "release": 0.04}, freq_end=160)
    add_tone(b, 0.03, 0.12, 660, "sine", 0.22, {"attack": 0.005, "decay": 0.1, "sustain": 0.2, "release": 0.06}, freq_end=990)
    return b


def puzzle_place():
    # the piece drops into its place: a firm click and a warm two-note bell
    b = buffer(0.6)
    add_noise(b, 0.0, 0.04, 0.35, decay=80.0, lowpass=0.4, seed=5102)
    add_tone(b, 0.0, 0.04, 180, "soft", 0.4, {"attack": 0.001, "decay": 0.035, "sustain": 0.0, "release": 0.03})
    add_tone(b, 0.04, 0.18, midi_hz(79), "bell", 0.25, {"attack": 0.002, "decay": 0.25, "sustain": 0.1, "release": 0.25})
    add_tone(b, 0.13, 0.22, midi_hz(84), "bell", 0.22, {"attack": 0.002, "decay": 0.3, "sustain": 0.1, "release": 0.3})
    return b


def puzzle_wrong():
    # not this cell: a short, soft double buzz that falls a little
    b = buffer(0.45)
    for i in range(2):
        add_tone(b, i * 0.17, 0.13, 196 - i * 20, "pulse", 0.2, {"attack": 0.005, "decay": 0.05, "sustain": 0.7, "release": 0.04})
        add_tone(b, i * 0.17, 0.13, 98 - i * 10, "triangle", 0.22, {"attack": 0.005, "decay": 0.05, "sustain": 0.7, "release": 0.04})
    return b


def puzzle_complete():
    # the picture is whole: a rising fanfare, a held chord and sparkles
    b = buffer(2.4)
    for i, n in enumerate([72, 76, 79, 84]):
        add_tone(b, i * 0.11, 0.2, midi_hz(n), "pulse", 0.18, {"attack": 0.004, "decay": 0.06, "sustain": 0.7, "release": 0.1})
        add_tone(b, i * 0.11, 0.2, midi_hz(n - 12), "triangle", 0.14, {"attack": 0.004, "decay": 0.06, "sustain": 0.7, "release": 0.1})
    for n in (72, 76, 79, 84):
        add_tone(b, 0.5, 1.2, midi_hz(n), "soft", 0.12, {"attack": 0.02, "decay": 0.3, "sustain": 0.6, "release": 0.6})
    for i, n in enumerate([96, 100, 103, 108, 103, 108]):
        add_tone(b, 0.6 + i * 0.14, 0.1, midi_hz(n), "bell", 0.1, {"attack": 0.002, "decay": 0.2, "sustain": 0.0, "release": 0.2})
    add_noise(b, 0.5, 1.0, 0.05, decay=3.0, lowpass=0.9, seed=5103)
    return b


def minigame_entrance_puzzle():
    # the puzzle box on the kitchen table: its wooden pieces rattle, then a bright little pop
    b = buffer(0.55)
    for i, t in enumerate([0.0, 0.05, 0.09, 0.15, 0.2, 0.26]):
        add_noise(b, t, 0.04, 0.25 - i * 0.02, decay=70.0, lowpass=0.35, seed=5110 + i)
        add_tone(b, t, 0.03, 300 + (i % 3) * 70, "soft", 0.18, {"attack": 0.001, "decay": 0.025, "sustain": 0.0, "release": 0.02})
    add_tone(b, 0.32, 0.18, midi_hz(84), "bell", 0.25, {"attack": 0.002, "decay": 0.22, "sustain": 0.1, "release": 0.2})
    return b


SOUNDS = {"minigame_entrance_puzzle": minigame_entrance_puzzle, "puzzle_pickup": puzzle_pickup, "puzzle_place": puzzle_place, "puzzle_wrong": puzzle_wrong, "puzzle_complete": puzzle_complete}

if __name__ == "__main__":
    make_sounds.EFFECTS.update(SOUNDS)
    make_sounds.main(sys.argv[1:] or list(SOUNDS))
