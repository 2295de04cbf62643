#!/usr/bin/env python3
"""Generates the game's synthesized sounds into data/audio/ (OGG Vorbis through oggenc when it is
installed, WAV otherwise). Every sound is made from a recipe below, with a fixed seed, so the
output is the same on every run.

Usage: tools/sounds/make_sounds.py [name ...]   (no names: every sound)
Needs: python3; oggenc from Debian's vorbis-tools for the OGG files."""

import math
import os
import random
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
import loudness  # noqa: E402
import synth  # noqa: E402
from synth import RATE, add_noise, add_tone, buffer, fade_edges, midi_hz, normalize, render_song  # noqa: E402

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


# --- house decorations

def closet_door_open():
    # a wooden creak rising, then a soft knock as the door swings free
    b = buffer(0.45)
    add_tone(b, 0.0, 0.28, 260, "triangle", 0.25, {"attack": 0.02, "decay": 0.1, "sustain": 0.6, "release": 0.08},
             freq_end=420, vibrato=0.08)
    add_noise(b, 0.0, 0.25, 0.05, decay=6.0, lowpass=0.08, seed=31)
    add_tone(b, 0.3, 0.08, 140, "sine", 0.4, {"attack": 0.002, "decay": 0.06, "sustain": 0.0, "release": 0.06}, freq_end=90)
    return b


def closet_door_close():
    # a short creak falling, then a cosy thump
    b = buffer(0.4)
    add_tone(b, 0.0, 0.16, 400, "triangle", 0.2, {"attack": 0.01, "decay": 0.08, "sustain": 0.5, "release": 0.05},
             freq_end=280, vibrato=0.06)
    add_tone(b, 0.17, 0.12, 110, "sine", 0.6, {"attack": 0.002, "decay": 0.1, "sustain": 0.0, "release": 0.08}, freq_end=70)
    add_noise(b, 0.17, 0.1, 0.12, decay=40.0, lowpass=0.2, seed=32)
    return b


def light_on():
    # a bright little click with a rising blip
    b = buffer(0.18)
    add_noise(b, 0.0, 0.02, 0.35, decay=200.0, lowpass=0.6, seed=33)
    add_tone(b, 0.01, 0.1, 880, "sine", 0.3, {"attack": 0.002, "decay": 0.08, "sustain": 0.0, "release": 0.05}, freq_end=1320)
    return b


def light_off():
    # the click with a falling blip
    b = buffer(0.18)
    add_noise(b, 0.0, 0.02, 0.3, decay=200.0, lowpass=0.5, seed=34)
    add_tone(b, 0.01, 0.1, 990, "sine", 0.28, {"attack": 0.002, "decay": 0.08, "sustain": 0.0, "release": 0.05}, freq_end=600)
    return b


def toilet_flushing():
    # a whoosh of water swirling down with bubbly glugs
    b = buffer(1.4)
    add_noise(b, 0.0, 1.3, 0.4, decay=1.6, lowpass=0.1, seed=35)
    add_tone(b, 0.0, 1.1, 520, "soft", 0.12, {"attack": 0.05, "decay": 0.3, "sustain": 0.5, "release": 0.3}, freq_end=180)
    for k, t in enumerate([0.35, 0.55, 0.72, 0.9, 1.05]):
        add_tone(b, t, 0.07, 300 + 60 * (k % 3), "sine", 0.22, {"attack": 0.005, "decay": 0.05, "sustain": 0.0, "release": 0.04},
                 freq_end=620 + 40 * k)
    return b


def truck_lifting():
    # the ramp's motor: a soft hum with a slow wobble, as a loop (whole cycles of both)
    b = buffer(1.0)
    add_tone(b, 0.0, 1.0, 110, "triangle", 0.3, {"attack": 0.0, "decay": 0.0, "sustain": 1.0, "release": 0.0}, vibrato=0.02,
             wrap=True)
    add_tone(b, 0.0, 1.0, 220, "soft", 0.12, {"attack": 0.0, "decay": 0.0, "sustain": 1.0, "release": 0.0}, wrap=True)
    add_noise(b, 0.0, 1.0, 0.03, decay=0.0, lowpass=0.05, seed=36, wrap=True)
    return b


def break_crash():
    # a cartoon clatter: a bonk, a tumble of tinny knocks and a springy boing
    b = buffer(0.9)
    add_tone(b, 0.0, 0.12, 180, "sine", 0.6, {"attack": 0.002, "decay": 0.1, "sustain": 0.0, "release": 0.08}, freq_end=80)
    add_noise(b, 0.0, 0.3, 0.35, decay=12.0, lowpass=0.4, seed=37)
    for k, t in enumerate([0.12, 0.2, 0.27, 0.33]):
        add_tone(b, t, 0.05, 700 - 90 * k, "bell", 0.18, {"attack": 0.001, "decay": 0.05, "sustain": 0.0, "release": 0.05})
    add_tone(b, 0.4, 0.45, 240, "triangle", 0.22, {"attack": 0.01, "decay": 0.2, "sustain": 0.3, "release": 0.2}, freq_end=160,
             vibrato=0.12)
    return b


def truck_trunk_door_open():
    # the roll-up door rattling upwards
    b = buffer(0.6)
    for k in range(8):
        add_noise(b, k * 0.055, 0.04, 0.25, decay=60.0, lowpass=0.35, seed=40 + k)
        add_tone(b, k * 0.055, 0.04, 300 + k * 25, "triangle", 0.12, {"attack": 0.002, "decay": 0.03, "sustain": 0.0,
                                                                     "release": 0.02})
    add_tone(b, 0.46, 0.1, 520, "bell", 0.2, {"attack": 0.002, "decay": 0.1, "sustain": 0.0, "release": 0.08})
    return b


def truck_trunk_door_close():
    # the rattle going down, ending in a soft clunk
    b = buffer(0.6)
    for k in range(7):
        add_noise(b, k * 0.055, 0.04, 0.25, decay=60.0, lowpass=0.35, seed=50 + k)
        add_tone(b, k * 0.055, 0.04, 480 - k * 25, "triangle", 0.12, {"attack": 0.002, "decay": 0.03, "sustain": 0.0,
                                                                     "release": 0.02})
    add_tone(b, 0.42, 0.12, 120, "sine", 0.55, {"attack": 0.002, "decay": 0.1, "sustain": 0.0, "release": 0.08}, freq_end=80)
    return b


def truck_alarm_silly():
    # a toy siren that goes "wee-woo" as a loop (two notes sliding, whole cycles)
    b = buffer(1.2)
    for k, (f0, f1) in enumerate([(660, 880), (880, 660)]):
        add_tone(b, k * 0.6, 0.6, f0, "horn", 0.2, {"attack": 0.02, "decay": 0.05, "sustain": 0.9, "release": 0.05},
                 freq_end=f1, wrap=True)
        add_tone(b, k * 0.6, 0.6, f0 / 2, "soft", 0.1, {"attack": 0.02, "decay": 0.05, "sustain": 0.9, "release": 0.05},
                 freq_end=f1 / 2, wrap=True)
    return b


def rubber_duck_squeak():
    # a rubber duck's squeak: a quick wobbly rise and fall
    b = buffer(0.35)
    add_tone(b, 0.0, 0.25, 900, "triangle", 0.3, {"attack": 0.01, "decay": 0.08, "sustain": 0.6, "release": 0.08},
             freq_end=1250, vibrato=0.1)
    add_tone(b, 0.0, 0.25, 1800, "sine", 0.08, {"attack": 0.01, "decay": 0.08, "sustain": 0.4, "release": 0.08}, freq_end=2400)
    add_noise(b, 0.0, 0.2, 0.04, decay=10.0, lowpass=0.6, seed=60)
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


# --- house effects

def change_radio_station():
    # the radio's dial turning: a crackle of static with a whistle sweeping through the band,
    # then a click and a bright two-note "ding" as the new station comes in
    b = buffer(0.9)
    add_noise(b, 0, 0.45, 0.28, decay=1.5, lowpass=0.55, seed=31)
    add_tone(b, 0.02, 0.4, 1800, "sine", 0.12, {"attack": 0.02, "decay": 0.1, "sustain": 0.7, "release": 0.08}, freq_end=600, vibrato=0.02)
    add_tone(b, 0.1, 0.3, 420, "soft", 0.1, {"attack": 0.03, "decay": 0.1, "sustain": 0.6, "release": 0.1}, freq_end=1300)
    add_tone(b, 0.46, 0.02, 2500, "square", 0.18, {"attack": 0.001, "decay": 0.015, "sustain": 0.0, "release": 0.01})
    add_tone(b, 0.5, 0.16, midi_hz(84), "bell", 0.26, {"attack": 0.002, "decay": 0.2, "sustain": 0.2, "release": 0.2})
    add_tone(b, 0.6, 0.22, midi_hz(88), "bell", 0.24, {"attack": 0.002, "decay": 0.25, "sustain": 0.2, "release": 0.25})
    return b


def helicopter_take_off():
    # the rotor's whop-whop speeding up over a rising turbine whine
    b = buffer(3.4)
    t, gap = 0.0, 0.2
    k = 0
    while t < 3.2:
        add_noise(b, t, 0.1, 0.34, decay=22.0, lowpass=0.12, seed=40 + k)
        add_tone(b, t, 0.08, 90, "sine", 0.22, {"attack": 0.004, "decay": 0.06, "sustain": 0.0, "release": 0.03}, freq_end=60)
        t += gap
        gap = max(0.06, gap * 0.93)
        k += 1
    add_tone(b, 0.0, 3.3, 300, "soft", 0.08, {"attack": 0.8, "decay": 0.2, "sustain": 0.9, "release": 0.4}, freq_end=900)
    add_tone(b, 0.3, 3.0, 1200, "sine", 0.03, {"attack": 1.0, "decay": 0.2, "sustain": 0.9, "release": 0.4}, freq_end=2400)
    return b


# --- the alarm: the station's bell when an alarm starts

def station_alert():
    # the station's alarm: three quick double rings of a bright bell, then a soft rising
    # "woo-oop" call, friendly rather than shrill
    b = buffer(2.3)
    for k, start in enumerate((0.0, 0.42, 0.84)):
        for j, note in enumerate((88, 91)):
            add_tone(b, start + j * 0.12, 0.1, midi_hz(note), "bell", 0.3, {"attack": 0.002, "decay": 0.2, "sustain": 0.15, "release": 0.25})
        add_noise(b, start, 0.03, 0.05, decay=80.0, lowpass=0.9, seed=60 + k)
    add_tone(b, 1.3, 0.7, 520, "soft", 0.26, {"attack": 0.06, "decay": 0.1, "sustain": 0.85, "release": 0.25}, freq_end=880, vibrato=0.01)
    return b


# --- mission vehicles: engine, sirens and rotor (loops are whole cycles, their tails wrap)

def truck_accelerate():
    # the ambulance revs up: a soft, rising engine hum with a puff
    b = buffer(1.1)
    add_tone(b, 0, 0.95, 70, "triangle", 0.35, {"attack": 0.03, "decay": 0.2, "sustain": 0.8, "release": 0.12}, freq_end=150)
    add_tone(b, 0, 0.95, 140, "soft", 0.18, {"attack": 0.03, "decay": 0.2, "sustain": 0.7, "release": 0.12}, freq_end=300, vibrato=0.03)
    add_noise(b, 0, 0.4, 0.12, decay=6.0, lowpass=0.08, seed=31)
    return b


def siren(high, low, half, kind="soft", glide=False):
    # two tones, each `half` seconds; with `glide` the pitch sweeps up and down (a wail)
    b = buffer(2 * half)
    env = {"attack": 0.02, "decay": 0.05, "sustain": 0.9, "release": 0.02}
    if glide:
        add_tone(b, 0, half, low, kind, 0.3, env, freq_end=high, wrap=True)
        add_tone(b, half, half, high, kind, 0.3, env, freq_end=low, wrap=True)
    else:
        add_tone(b, 0, half, high, kind, 0.3, env, wrap=True)
        add_tone(b, half, half, low, kind, 0.3, env, wrap=True)
    return b


def truck_alarm():
    return siren(midi_hz(81), midi_hz(74), 0.7, glide=True)


def truck_alarm_eu():
    # the two-tone horn of European ambulances, a fourth apart, on a round reedy tone
    return siren(midi_hz(76), midi_hz(71), 0.45, kind="horn")


def helicopter_accelerate():
    # the rotor at full speed: steady whop-whops over the turbine, one second that loops
    b = buffer(1.0)
    for k in range(8):
        add_noise(b, k * 0.125, 0.09, 0.3, decay=26.0, lowpass=0.12, seed=60 + k, wrap=True)
        add_tone(b, k * 0.125, 0.06, 85, "sine", 0.2, {"attack": 0.004, "decay": 0.05, "sustain": 0.0, "release": 0.03}, freq_end=60, wrap=True)
    add_tone(b, 0, 1.0, 880, "sine", 0.025, {"attack": 0.0, "decay": 0.0, "sustain": 1.0, "release": 0.0}, wrap=True)
    return b


def helicopter_alarm():
    return siren(midi_hz(84), midi_hz(77), 0.6, glide=True)


def helicopter_alarm_eu():
    return siren(midi_hz(79), midi_hz(74), 0.4, kind="horn")


# --- the end of a mission: a cheering crowd of children (a seamless loop) and the success jingle

def cheer_voice(b, start, length, f0, peak, volume):
    # one child's "yaaay!": the pitch swings up to `peak` and back, the vowel opens from "ee" to
    # "ah" and closes towards "ay"; a voice is a sum of harmonics shaped by two formants
    n = int(length * RATE)
    s0 = int(start * RATE)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        u = t / length
        f = (f0 + (peak - f0) * math.sin(math.pi * min(1.0, u * 1.3))) * (1 + 0.02 * math.sin(2 * math.pi * 6.0 * t))
        phase += f / RATE
        f1 = 350 + 650 * min(1.0, u * 4) - 250 * max(0.0, u - 0.6) / 0.4
        f2 = 2300 - 800 * min(1.0, u * 4) + 500 * max(0.0, u - 0.6) / 0.4
        env = min(1.0, t / 0.04) * min(1.0, (length - t) / 0.18)
        v = 0.0
        k = 1
        while k * f < 5000:
            h = k * f
            a = 1 / (1 + ((h - f1) / 220) ** 2) + 0.6 / (1 + ((h - f2) / 320) ** 2) + 0.04
            v += a * math.sin(2 * math.pi * k * phase) / k ** 0.3
            k += 1
        b[(s0 + i) % len(b)] += v * env * volume


def kids_cheer():
    # children cheering and clapping without a pause; every call and clap wraps round the end,
    # so the loop joins without a seam
    rng = random.Random(2050)
    length = 4.0
    b = buffer(length)
    for voice in range(13):
        f0 = rng.uniform(330, 560)
        t = rng.uniform(0, length)
        for _ in range(2):
            call = rng.uniform(0.45, 0.9)
            cheer_voice(b, t, call, f0, f0 * rng.uniform(1.25, 1.6), 0.05)
            t = (t + call + rng.uniform(0.4, 1.3)) % length
    for k in range(70):
        add_noise(b, rng.uniform(0, length), 0.06, rng.uniform(0.1, 0.2), decay=70.0, lowpass=0.7, seed=500 + k, wrap=True)
    add_noise(b, 0, length, 0.04, decay=0.0, lowpass=0.04, seed=499, wrap=True)
    return b


def mission_success():
    # a bright fanfare for the rescue: three quick notes, a held chord and a sparkling run
    b = buffer(2.2)
    for t, note, length in [(0.0, 67, 0.1), (0.12, 72, 0.1), (0.24, 76, 0.1), (0.38, 79, 0.7)]:
        add_tone(b, t, length, midi_hz(note), "pulse", 0.2, {"attack": 0.005, "decay": 0.05, "sustain": 0.8, "release": 0.15})
        add_tone(b, t, length, midi_hz(note - 12), "triangle", 0.16, {"attack": 0.005, "decay": 0.05, "sustain": 0.8, "release": 0.15})
    for note in (72, 76, 79):
        add_tone(b, 0.38, 0.9, midi_hz(note), "soft", 0.09, {"attack": 0.02, "decay": 0.2, "sustain": 0.7, "release": 0.5})
    for i, note in enumerate([84, 88, 91, 96, 100]):
        add_tone(b, 1.0 + i * 0.07, 0.12, midi_hz(note), "bell", 0.14, {"attack": 0.002, "decay": 0.3, "sustain": 0.1, "release": 0.4})
    add_noise(b, 0.38, 0.8, 0.05, decay=4.0, lowpass=0.9, seed=77)
    return b


def truck_driving():
    # driving off: the motor climbing through two gears with the tyres rolling
    b = buffer(2.4)
    add_tone(b, 0.0, 1.2, 70, "square", 0.14, {"attack": 0.05, "decay": 0.1, "sustain": 0.8, "release": 0.1}, freq_end=130, vibrato=0.03)
    add_tone(b, 1.1, 1.3, 90, "square", 0.13, {"attack": 0.05, "decay": 0.1, "sustain": 0.8, "release": 0.5}, freq_end=150, vibrato=0.03)
    add_tone(b, 0.0, 2.4, 140, "triangle", 0.08, {"attack": 0.1, "decay": 0.2, "sustain": 0.8, "release": 0.5}, freq_end=260)
    add_noise(b, 0.0, 2.4, 0.08, decay=0.5, lowpass=0.05, seed=70)
    return b


def boat_drive_fast():
    # the boat's outboard motor opening up, with water splashing under the hull
    b = buffer(2.6)
    add_tone(b, 0.0, 2.6, 95, "pulse", 0.13, {"attack": 0.15, "decay": 0.2, "sustain": 0.85, "release": 0.6}, freq_end=170, vibrato=0.05)
    add_tone(b, 0.0, 2.6, 190, "triangle", 0.07, {"attack": 0.15, "decay": 0.2, "sustain": 0.8, "release": 0.6}, freq_end=330)
    for k in range(9):
        add_noise(b, 0.2 + k * 0.26, 0.22, 0.12, decay=9.0, lowpass=0.3, seed=90 + k)
    return b


def truck_puddle_wet():
    # a wheel through a puddle: a wet slap, a spray hissing off and drops plopping back
    b = buffer(0.9)
    add_noise(b, 0.0, 0.12, 0.55, decay=22.0, lowpass=0.45, seed=120)
    add_noise(b, 0.02, 0.5, 0.3, decay=6.0, lowpass=0.25, seed=121)
    add_tone(b, 0.0, 0.1, 180, "soft", 0.3, {"attack": 0.003, "decay": 0.06, "sustain": 0.0, "release": 0.03}, freq_end=90)
    for k, t in enumerate([0.22, 0.31, 0.38, 0.47, 0.55, 0.66]):
        add_tone(b, t, 0.06, 420 + 90 * (k % 3), "sine", 0.2 - 0.02 * k, {"attack": 0.003, "decay": 0.04, "sustain": 0.0, "release": 0.03},
                 freq_end=900 + 70 * k)
    return b


def accident_playground():
    # the child who fell from the slide, once a round of its sad wriggle: a little "ow-wie"
    b = buffer(0.6)
    voice(b, 0.02, 0.2, 620, 540, 0.3)
    voice(b, 0.24, 0.3, 700, 560, 0.28)
    return b


def accident_icecream():
    # the child by the dropped ice cream: a sad "oh-no" sliding down, with a soft splat
    b = buffer(0.6)
    add_noise(b, 0.0, 0.06, 0.2, decay=30.0, lowpass=0.35, seed=122)
    voice(b, 0.06, 0.18, 560, 600, 0.28)
    voice(b, 0.26, 0.3, 520, 400, 0.28)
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


# --- the search: the askers' voice and the find

def voice(b, start, length, f0, f1, volume=0.3):
    # a hummed syllable: a soft fundamental with a warm second and third partial, a little vibrato
    env = {"attack": 0.04, "decay": 0.08, "sustain": 0.8, "release": 0.08}
    add_tone(b, start, length, f0, "soft", volume, env, freq_end=f1, vibrato=0.05)
    add_tone(b, start, length, f0 * 2, "sine", volume * 0.35, env, freq_end=f1 * 2, vibrato=0.05)
    add_tone(b, start, length, f0 * 3, "sine", volume * 0.12, env, freq_end=f1 * 3, vibrato=0.05)


def staff_getting_attention():
    # "yoo-hoo!": a low call and a higher, rising one, like a friendly wave in sound
    b = buffer(0.9)
    voice(b, 0.0, 0.26, 392, 370, 0.32)
    voice(b, 0.3, 0.45, 523, 660, 0.34)
    return b


def staff_ask_for_item():
    # a questioning hum that loops while the staff asks: "hm-hm? hm-hmm?" and a short breath
    b = buffer(2.0)
    voice(b, 0.05, 0.2, 330, 349, 0.3)
    voice(b, 0.3, 0.32, 392, 494, 0.3)
    voice(b, 0.9, 0.2, 349, 370, 0.28)
    voice(b, 1.15, 0.45, 440, 587, 0.3)
    return b


def item_found():
    # a sparkle: a quick run up a major chord on bells with a shimmer on top
    b = buffer(1.1)
    for i, note in enumerate([72, 76, 79, 84]):
        add_tone(b, i * 0.07, 0.5, midi_hz(note), "bell", 0.24, {"attack": 0.002, "decay": 0.35, "sustain": 0.1, "release": 0.3})
    add_tone(b, 0.28, 0.6, midi_hz(91), "sine", 0.1, {"attack": 0.01, "decay": 0.4, "sustain": 0.1, "release": 0.3}, vibrato=0.02)
    add_noise(b, 0.25, 0.5, 0.05, decay=6.0, lowpass=0.9, seed=24)
    return b


# --- fire and water

def fire_burning():
    # a cosy crackling fire without a pause: a soft low roar, pops and little snaps scattered
    # round the loop (every one wraps round the end, so the loop joins without a seam)
    rng = random.Random(2000)
    length = 3.0
    b = buffer(length)
    add_noise(b, 0, length, 0.1, decay=0.0, lowpass=0.03, seed=2001, wrap=True)
    add_noise(b, 0, length, 0.03, decay=0.0, lowpass=0.12, seed=2002, wrap=True)
    for k in range(38):
        t = rng.uniform(0, length)
        add_noise(b, t, 0.03, rng.uniform(0.12, 0.3), decay=rng.uniform(90, 160), lowpass=rng.uniform(0.3, 0.6), seed=2100 + k, wrap=True)
    for k in range(7):
        t = rng.uniform(0, length)
        add_tone(b, t, 0.05, rng.uniform(160, 240), "sine", 0.12, {"attack": 0.002, "decay": 0.04, "sustain": 0.0, "release": 0.03},
                 freq_end=rng.uniform(80, 120), wrap=True)
    return b


def fire_burning_start():
    # the fire flaring up: a soft whoosh rising, a warm puff and a few crackles after it
    b = buffer(1.1)
    add_noise(b, 0.0, 0.6, 0.3, decay=2.5, lowpass=0.06, seed=2010)
    add_tone(b, 0.0, 0.5, 90, "soft", 0.25, {"attack": 0.12, "decay": 0.2, "sustain": 0.5, "release": 0.2}, freq_end=180)
    for k, t in enumerate((0.35, 0.5, 0.62, 0.8)):
        add_noise(b, t, 0.03, 0.22, decay=120.0, lowpass=0.5, seed=2011 + k)
    return b


def water_hose_spraying():
    # the hose spraying, as a seamless loop: a steady soft hiss with a gentle gurgle in it
    rng = random.Random(2020)
    length = 2.0
    b = buffer(length)
    add_noise(b, 0, length, 0.14, decay=0.0, lowpass=0.35, seed=2021, wrap=True)
    add_noise(b, 0, length, 0.08, decay=0.0, lowpass=0.06, seed=2022, wrap=True)
    for k in range(10):
        t = rng.uniform(0, length)
        f = rng.uniform(300, 520)
        add_tone(b, t, 0.07, f, "sine", 0.05, {"attack": 0.01, "decay": 0.05, "sustain": 0.2, "release": 0.02}, freq_end=f * 1.6, wrap=True)
    return b


def fire_hiss():
    # a fire going out: a steamy hiss that fades and falls, with a soft puff at its start
    b = buffer(1.0)
    add_noise(b, 0.0, 0.95, 0.32, decay=3.5, lowpass=0.7, seed=2030)
    add_noise(b, 0.0, 0.25, 0.2, decay=12.0, lowpass=0.08, seed=2031)
    add_tone(b, 0.0, 0.3, 240, "soft", 0.12, {"attack": 0.01, "decay": 0.2, "sustain": 0.1, "release": 0.1}, freq_end=120)
    return b


# --- mini-games

def minigame_entrance_chair():
    # the dentist's chair: a pneumatic puff as it dips, then a cheeky two-note boop as it springs up
    b = buffer(0.6)
    add_noise(b, 0.0, 0.22, 0.22, decay=9.0, lowpass=0.25, seed=70)
    add_tone(b, 0.0, 0.18, 220, "soft", 0.3, {"attack": 0.005, "decay": 0.1, "sustain": 0.4, "release": 0.06}, freq_end=150)
    add_tone(b, 0.22, 0.1, midi_hz(79), "triangle", 0.3, {"attack": 0.004, "decay": 0.06, "sustain": 0.5, "release": 0.05})
    add_tone(b, 0.34, 0.16, midi_hz(84), "triangle", 0.3, {"attack": 0.004, "decay": 0.08, "sustain": 0.4, "release": 0.08},
             vibrato=0.03)
    return b


def games_whack_a_mole_monster_hit():
    # a germ bopped: a soft bonk with a squishy pitch drop and a tiny squeak
    b = buffer(0.4)
    add_tone(b, 0.0, 0.09, 320, "sine", 0.55, {"attack": 0.001, "decay": 0.07, "sustain": 0.0, "release": 0.05}, freq_end=120)
    add_noise(b, 0.0, 0.06, 0.25, decay=45.0, lowpass=0.35, seed=71)
    add_tone(b, 0.05, 0.2, 700, "triangle", 0.22, {"attack": 0.004, "decay": 0.1, "sustain": 0.3, "release": 0.08},
             freq_end=380, vibrato=0.12)
    add_tone(b, 0.2, 0.1, 1400, "sine", 0.08, {"attack": 0.003, "decay": 0.06, "sustain": 0.0, "release": 0.05}, freq_end=1900)
    return b


def games_whack_a_mole_toothbrush_appears():
    # the toothbrush pops up sparkling clean: a brushing swish and a glittering chime
    b = buffer(0.75)
    for k in range(3):
        add_noise(b, k * 0.08, 0.07, 0.12, decay=18.0, lowpass=0.9, seed=72 + k)
    for i, note in enumerate([88, 91, 96]):
        add_tone(b, 0.18 + i * 0.07, 0.22, midi_hz(note), "bell", 0.2, {"attack": 0.002, "decay": 0.25, "sustain": 0.1,
                                                                         "release": 0.25})
    return b


# --- drawing board

def drawing_pen_chosen():
    # a felt pen's cap popping off: a soft hollow pop and a small bright tick after it
    b = buffer(0.22)
    add_tone(b, 0.0, 0.06, 520, "sine", 0.5, {"attack": 0.002, "decay": 0.05, "sustain": 0.0, "release": 0.04}, freq_end=880)
    add_noise(b, 0.0, 0.03, 0.12, decay=60.0, lowpass=0.25, seed=5200)
    add_tone(b, 0.05, 0.05, 1480, "sine", 0.18, {"attack": 0.001, "decay": 0.04, "sustain": 0.0, "release": 0.05})
    return b


def drawing_size_chosen():
    # a soft wooden tock, higher than the pen's pop
    b = buffer(0.16)
    add_tone(b, 0.0, 0.05, 760, "soft", 0.45, {"attack": 0.001, "decay": 0.04, "sustain": 0.0, "release": 0.05}, freq_end=620)
    add_noise(b, 0.0, 0.02, 0.08, decay=80.0, lowpass=0.3, seed=5201)
    return b


def minigame_entrance_easel():
    # the nursery's easel: a felt pen's quick squeaky squiggle over the board, up and down, then a pop
    b = buffer(0.55)
    for i, (start, f0, f1) in enumerate([(0.0, 900, 1300), (0.09, 1250, 850), (0.18, 950, 1450)]):
        add_tone(b, start, 0.09, f0, "triangle", 0.2, {"attack": 0.006, "decay": 0.05, "sustain": 0.5, "release": 0.03}, freq_end=f1,
                 vibrato=0.04)
        add_noise(b, start, 0.08, 0.06, decay=20.0, lowpass=0.6, seed=5204 + i)
    add_tone(b, 0.32, 0.16, midi_hz(86), "bell", 0.25, {"attack": 0.002, "decay": 0.2, "sustain": 0.1, "release": 0.2})
    return b


def drawing_board_cleared():
    # a sponge wiping the board: two soft swishes, the second one longer, and a little squeak
    b = buffer(0.8)
    add_noise(b, 0.0, 0.28, 0.3, decay=4.0, lowpass=0.18, seed=5202)
    add_noise(b, 0.26, 0.42, 0.34, decay=3.0, lowpass=0.15, seed=5203)
    add_tone(b, 0.6, 0.12, 1150, "sine", 0.1, {"attack": 0.02, "decay": 0.08, "sustain": 0.2, "release": 0.05}, freq_end=1400)
    return b


# --- the sorting game in the pharmacy

def games_sort_pick():
    # a thing lifted off the heap: a short soft rising blip
    b = buffer(0.16)
    add_tone(b, 0, 0.1, 520, "sine", 0.5, {"attack": 0.003, "decay": 0.08, "sustain": 0.0, "release": 0.05}, freq_end=880)
    add_tone(b, 0.01, 0.08, 1040, "sine", 0.12, {"attack": 0.003, "decay": 0.06, "sustain": 0.0, "release": 0.04}, freq_end=1500)
    return b


def games_sort_wrong_drop():
    # let go on the wrong jar: a gentle low "boop-boop", falling, never harsh
    b = buffer(0.42)
    add_tone(b, 0, 0.14, 330, "soft", 0.35, {"attack": 0.01, "decay": 0.1, "sustain": 0.3, "release": 0.06}, freq_end=300)
    add_tone(b, 0.16, 0.2, 262, "soft", 0.35, {"attack": 0.01, "decay": 0.14, "sustain": 0.3, "release": 0.08}, freq_end=220)
    return b


def games_sort_collect():
    # a thing in its jar: a bright plink with a little glassy chime
    b = buffer(0.6)
    add_tone(b, 0, 0.05, 700, "sine", 0.35, {"attack": 0.001, "decay": 0.04, "sustain": 0.0, "release": 0.03}, freq_end=1200)
    add_tone(b, 0.04, 0.2, midi_hz(88), "bell", 0.3, {"attack": 0.002, "decay": 0.3, "sustain": 0.1, "release": 0.25})
    add_tone(b, 0.12, 0.2, midi_hz(95), "bell", 0.18, {"attack": 0.002, "decay": 0.3, "sustain": 0.05, "release": 0.25})
    return b


def games_sort_end():
    # everything sorted or the time up: a short happy fanfare
    b = buffer(1.5)
    notes = [(0.0, 72, 0.14), (0.15, 76, 0.14), (0.3, 79, 0.14), (0.45, 84, 0.7)]
    for t, n, length in notes:
        add_tone(b, t, length, midi_hz(n), "pulse", 0.2, {"attack": 0.005, "decay": 0.05, "sustain": 0.8, "release": 0.15})
        add_tone(b, t, length, midi_hz(n - 12), "triangle", 0.16, {"attack": 0.005, "decay": 0.05, "sustain": 0.8, "release": 0.15})
    add_tone(b, 0.45, 0.8, midi_hz(96), "bell", 0.12, {"attack": 0.002, "decay": 0.5, "sustain": 0.1, "release": 0.3})
    return b


def games_sort_entrance():
    # the tray of pills on the pharmacy's counter: a rattle of pills in a bottle
    b = buffer(0.55)
    for k, t in enumerate((0.0, 0.05, 0.09, 0.16, 0.21, 0.3)):
        add_tone(b, t, 0.03, 2200 + 300 * (k % 3), "sine", 0.22, {"attack": 0.001, "decay": 0.025, "sustain": 0.0, "release": 0.02})
        add_noise(b, t, 0.04, 0.2, decay=60.0, lowpass=0.8, seed=90 + k)
    add_tone(b, 0.36, 0.14, midi_hz(84), "bell", 0.2, {"attack": 0.002, "decay": 0.2, "sustain": 0.1, "release": 0.12})
    return b


# --- the match-three in the lab

def match3_swap_gems():
    # two cells trading places: a quick soft swish with a wet blip
    b = buffer(0.22)
    add_noise(b, 0, 0.16, 0.25, decay=12.0, lowpass=0.18, seed=71)
    add_tone(b, 0.02, 0.1, 420, "sine", 0.3, {"attack": 0.005, "decay": 0.08, "sustain": 0.0, "release": 0.04}, freq_end=640)
    return b


def games_match3_pop():
    # a line clears: soft bubbly pops
    b = buffer(0.45)
    for i, (f0, f1) in enumerate([(300, 900), (360, 1000), (420, 1150)]):
        add_tone(b, i * 0.06, 0.09, f0, "sine", 0.35, {"attack": 0.002, "decay": 0.07, "sustain": 0.0, "release": 0.04}, freq_end=f1)
    add_noise(b, 0, 0.2, 0.05, decay=18.0, lowpass=0.4, seed=72)
    return b


def games_match3_entrance():
    # the petri dish on the lab's bench: two bubbles rising and a glassy tink
    b = buffer(0.55)
    add_tone(b, 0.0, 0.12, 260, "sine", 0.35, {"attack": 0.005, "decay": 0.1, "sustain": 0.0, "release": 0.05}, freq_end=700)
    add_tone(b, 0.12, 0.12, 330, "sine", 0.35, {"attack": 0.005, "decay": 0.1, "sustain": 0.0, "release": 0.05}, freq_end=900)
    add_tone(b, 0.26, 0.2, midi_hz(91), "bell", 0.22, {"attack": 0.002, "decay": 0.25, "sustain": 0.05, "release": 0.2})
    return b


def games_match3_shuffle():
    # a board without moves mixes itself: a shaker rattle under a rising and falling whoosh
    b = buffer(0.95)
    for k in range(8):
        add_noise(b, k * 0.07, 0.06, 0.12, decay=40.0, lowpass=0.7, seed=80 + k)
    add_tone(b, 0, 0.4, 300, "soft", 0.2, {"attack": 0.1, "decay": 0.1, "sustain": 0.8, "release": 0.1}, freq_end=700)
    add_tone(b, 0.4, 0.45, 700, "soft", 0.2, {"attack": 0.05, "decay": 0.1, "sustain": 0.7, "release": 0.2}, freq_end=350)
    add_tone(b, 0.82, 0.1, midi_hz(84), "bell", 0.2, {"attack": 0.002, "decay": 0.2, "sustain": 0.0, "release": 0.1})
    return b


# --- the house's ambient things

def ambient_plant_rustle():
    # leaves shaken: three leafy rustles and a soft wooden pluck of the pot
    b = buffer(0.8)
    for k, t in enumerate((0.0, 0.16, 0.34)):
        add_noise(b, t, 0.2, 0.22, decay=14.0, lowpass=0.35, seed=110 + k)
    add_tone(b, 0.02, 0.1, 330, "triangle", 0.25, {"attack": 0.002, "decay": 0.08, "sustain": 0.0, "release": 0.05}, freq_end=260)
    return b


def ambient_plant_pop():
    # a flower pops open: a cork pop and a little rising bell run
    b = buffer(1.0)
    add_tone(b, 0.0, 0.06, 500, "sine", 0.5, {"attack": 0.001, "decay": 0.05, "sustain": 0.0, "release": 0.03}, freq_end=1400)
    add_noise(b, 0.0, 0.05, 0.2, decay=60.0, lowpass=0.6, seed=117)
    for k, note in enumerate((84, 88, 91)):
        add_tone(b, 0.12 + 0.09 * k, 0.2, midi_hz(note), "bell", 0.18, {"attack": 0.002, "decay": 0.25, "sustain": 0.05, "release": 0.2})
    return b


def ambient_fish_bubbles():
    # bubbles rising in the tank: quick upward blips of different sizes
    b = buffer(1.0)
    rng = random.Random(120)
    for k in range(9):
        f = rng.uniform(380, 760)
        add_tone(b, 0.05 + k * 0.09 + rng.uniform(0, 0.03), 0.06, f, "sine", 0.28,
                 {"attack": 0.003, "decay": 0.05, "sustain": 0.0, "release": 0.03}, freq_end=f * 1.9)
    return b


def ambient_clock_ring():
    # the alarm clock rings: a fast bell trill shaking to a stop
    b = buffer(1.25)
    for k in range(22):
        add_tone(b, k * 0.05, 0.04, midi_hz(93 if k % 2 else 91), "bell", 0.2 * (1 - k / 30),
                 {"attack": 0.001, "decay": 0.04, "sustain": 0.1, "release": 0.05})
    return b


def ambient_clock_spin():
    # the hands race round: ticks speeding up, then a springy boing
    b = buffer(1.0)
    t = 0.0
    for k in range(14):
        add_noise(b, t, 0.02, 0.4, decay=200.0, lowpass=0.8, seed=130 + k)
        t += max(0.02, 0.09 - k * 0.005)
    add_tone(b, 0.78, 0.2, 220, "sine", 0.35, {"attack": 0.005, "decay": 0.15, "sustain": 0.1, "release": 0.05}, freq_end=440, vibrato=0.1)
    return b


def ambient_lamp_click():
    # the lamp's switch: click, a warm buzz, click
    b = buffer(0.7)
    add_noise(b, 0.0, 0.03, 0.5, decay=150.0, lowpass=0.9, seed=140)
    add_tone(b, 0.04, 0.25, 120, "soft", 0.12, {"attack": 0.02, "decay": 0.1, "sustain": 0.6, "release": 0.1})
    add_noise(b, 0.45, 0.03, 0.5, decay=150.0, lowpass=0.9, seed=141)
    add_tone(b, 0.46, 0.12, midi_hz(88), "bell", 0.12, {"attack": 0.002, "decay": 0.1, "sustain": 0.0, "release": 0.1})
    return b


def ambient_teddy_squeak():
    # a squeezed toy: a squeak up and a softer one down
    b = buffer(0.6)
    add_tone(b, 0.0, 0.18, 900, "triangle", 0.3, {"attack": 0.01, "decay": 0.06, "sustain": 0.7, "release": 0.05}, freq_end=1400, vibrato=0.03)
    add_tone(b, 0.25, 0.2, 1200, "triangle", 0.22, {"attack": 0.01, "decay": 0.06, "sustain": 0.6, "release": 0.08}, freq_end=800, vibrato=0.03)
    return b


def ambient_teddy_giggle():
    # the bear giggles: low chirps hopping about
    b = buffer(0.8)
    for start, f0, f1 in [(0.0, 420, 560), (0.13, 480, 620), (0.26, 440, 580), (0.42, 520, 360)]:
        add_tone(b, start, 0.1, f0, "triangle", 0.3, {"attack": 0.008, "decay": 0.05, "sustain": 0.5, "release": 0.05}, freq_end=f1, vibrato=0.05)
    return b


def ambient_ball_boing():
    # a beach ball bounces twice: rubbery boings with a thump
    b = buffer(1.1)
    for t, v in ((0.48, 0.45), (0.88, 0.3)):
        add_tone(b, t, 0.18, 180, "sine", v, {"attack": 0.002, "decay": 0.15, "sustain": 0.1, "release": 0.05}, freq_end=320, vibrato=0.12)
        add_noise(b, t, 0.04, v * 0.4, decay=80.0, lowpass=0.2, seed=int(150 + t * 10))
    add_tone(b, 0.0, 0.25, 300, "soft", 0.12, {"attack": 0.05, "decay": 0.1, "sustain": 0.6, "release": 0.1}, freq_end=700)
    return b


def ambient_flask_fizz():
    # the flask foams over: a fizz with bubbly blips
    b = buffer(1.2)
    add_noise(b, 0.0, 1.0, 0.2, decay=2.5, lowpass=0.45, seed=160)
    rng = random.Random(161)
    for k in range(8):
        f = rng.uniform(500, 900)
        add_tone(b, 0.05 + 0.1 * k, 0.05, f, "sine", 0.2, {"attack": 0.003, "decay": 0.04, "sustain": 0.0, "release": 0.03}, freq_end=f * 1.6)
    return b


def ambient_tv_channel():
    # the television changes channel: a zap and a cheerful two-note jingle
    b = buffer(0.7)
    add_noise(b, 0.0, 0.12, 0.25, decay=20.0, lowpass=0.95, seed=170)
    add_tone(b, 0.14, 0.12, midi_hz(79), "pulse", 0.12, {"attack": 0.005, "decay": 0.05, "sustain": 0.6, "release": 0.05})
    add_tone(b, 0.27, 0.18, midi_hz(84), "pulse", 0.12, {"attack": 0.005, "decay": 0.05, "sustain": 0.6, "release": 0.08})
    return b


def ambient_tap_squeak():
    # the basin's tap handle turns: a squeak and the water's first gush
    b = buffer(0.8)
    add_tone(b, 0.0, 0.2, 700, "triangle", 0.2, {"attack": 0.01, "decay": 0.05, "sustain": 0.7, "release": 0.05}, freq_end=1000, vibrato=0.06)
    add_noise(b, 0.2, 0.55, 0.25, decay=3.0, lowpass=0.5, seed=180)
    return b


def ambient_birds():
    # birds outside: a few chirping whistles
    b = buffer(1.4)
    rng = random.Random(190)
    t = 0.0
    for k in range(6):
        f = rng.uniform(2200, 3200)
        add_tone(b, t, 0.07, f, "sine", 0.22, {"attack": 0.005, "decay": 0.03, "sustain": 0.6, "release": 0.03}, freq_end=f * rng.uniform(1.1, 1.4))
        t += rng.uniform(0.1, 0.25)
    return b


def ambient_road():
    # a car passing on the road far away: a swelling and fading hum under soft tyre noise
    b = buffer(2.5)
    add_tone(b, 0.0, 2.0, 90, "soft", 0.3, {"attack": 1.0, "decay": 0.2, "sustain": 0.8, "release": 0.5}, freq_end=75)
    n = int(2.5 * RATE)
    rng = random.Random(200)
    last = 0.0
    for i in range(n):
        t = i / RATE
        last += 0.05 * (rng.uniform(-1, 1) - last)
        b[i] += last * 0.8 * math.sin(math.pi * min(1.0, t / 2.5))
    return b


def ambient_river():
    # the river at the dock: gurgles and a little splash
    b = buffer(1.6)
    rng = random.Random(210)
    for k in range(10):
        f = rng.uniform(200, 420)
        add_tone(b, k * 0.13 + rng.uniform(0, 0.05), 0.1, f, "sine", 0.2, {"attack": 0.01, "decay": 0.08, "sustain": 0.0, "release": 0.05}, freq_end=f * 1.5)
    add_noise(b, 0.0, 1.5, 0.12, decay=1.2, lowpass=0.3, seed=211)
    add_noise(b, 0.9, 0.3, 0.25, decay=10.0, lowpass=0.7, seed=212)
    return b


def ambient_op_beep():
    # the operating room's machines: two soft pings
    b = buffer(0.8)
    for t in (0.0, 0.35):
        add_tone(b, t, 0.12, midi_hz(93), "sine", 0.3, {"attack": 0.004, "decay": 0.08, "sustain": 0.3, "release": 0.1})
    return b


def monitor_loop(period, seconds):
    # a heart monitor's beeps, one per beat, over a faint hum; the beats wrap round the loop
    b = buffer(seconds)
    t = 0.0
    while t < seconds - 1e-6:
        add_tone(b, t, 0.09, midi_hz(91), "sine", 0.3, {"attack": 0.003, "decay": 0.05, "sustain": 0.4, "release": 0.06}, wrap=True)
        t += period
    add_tone(b, 0.0, seconds, 110, "sine", 0.03, {"attack": 0.0, "decay": 0.0, "sustain": 1.0, "release": 0.0}, wrap=True)
    return b


def ambient_monitor_calm():
    return monitor_loop(1.0, 4.0)


def ambient_monitor_quick():
    return monitor_loop(0.5, 4.0)


def ambient_monitor_sleepy():
    return monitor_loop(2.0, 4.0)


EFFECTS = {
    "drawing_pen_chosen": drawing_pen_chosen,
    "drawing_size_chosen": drawing_size_chosen,
    "drawing_board_cleared": drawing_board_cleared,
    "minigame_entrance_easel": minigame_entrance_easel,
    "staff_getting_attention": staff_getting_attention,
    "staff_ask_for_item": staff_ask_for_item,
    "item_found": item_found,
    "staff_tickle": staff_tickle,
    "closet_door_open": closet_door_open,
    "closet_door_close": closet_door_close,
    "light_on": light_on,
    "light_off": light_off,
    "toilet_flushing": toilet_flushing,
    "truck_lifting": truck_lifting,
    "break": break_crash,
    "truck_trunk_door_open": truck_trunk_door_open,
    "truck_trunk_door_close": truck_trunk_door_close,
    "truck_alarm_silly": truck_alarm_silly,
    "prank_trigger_rubber_duck": rubber_duck_squeak,
    "ui_button_clicked_standard": ui_click,
    "ui_transition_in": transition_in,
    "ui_transition_out": transition_out,
    "ui_collection_success": collection_success,
    "ui_collection_complete": collection_complete,
    "change_radio_station": change_radio_station,
    "helicopter_take_off": helicopter_take_off,
    "truck_accelerate": truck_accelerate,
    "truck_alarm": truck_alarm,
    "truck_alarm_eu": truck_alarm_eu,
    "helicopter_accelerate": helicopter_accelerate,
    "helicopter_alarm": helicopter_alarm,
    "helicopter_alarm_eu": helicopter_alarm_eu,
    "station_alert": station_alert,
    "kids_cheer": kids_cheer,
    "mission_success": mission_success,
    "truck_driving": truck_driving,
    "boat_drive_fast": boat_drive_fast,
    "truck_puddle_wet": truck_puddle_wet,
    "accident_playground": accident_playground,
    "accident_icecream": accident_icecream,
    "fire_burning": fire_burning,
    "fire_burning_start": fire_burning_start,
    "water_hose_spraying": water_hose_spraying,
    "fire_hiss": fire_hiss,
    "minigame_entrance_chair": minigame_entrance_chair,
    "games_whack_a_mole_monster_hit": games_whack_a_mole_monster_hit,
    "games_whack_a_mole_toothbrush_appears": games_whack_a_mole_toothbrush_appears,
    "games_sort_pick": games_sort_pick,
    "games_sort_wrong_drop": games_sort_wrong_drop,
    "games_sort_collect": games_sort_collect,
    "games_sort_end": games_sort_end,
    "match3_swap_gems": match3_swap_gems,
    "games_match3_pop": games_match3_pop,
    "games_match3_shuffle": games_match3_shuffle,
    "games_sort_entrance": games_sort_entrance,
    "games_match3_entrance": games_match3_entrance,
    "ambient_plant_rustle": ambient_plant_rustle,
    "ambient_plant_pop": ambient_plant_pop,
    "ambient_fish_bubbles": ambient_fish_bubbles,
    "ambient_clock_ring": ambient_clock_ring,
    "ambient_clock_spin": ambient_clock_spin,
    "ambient_lamp_click": ambient_lamp_click,
    "ambient_teddy_squeak": ambient_teddy_squeak,
    "ambient_teddy_giggle": ambient_teddy_giggle,
    "ambient_ball_boing": ambient_ball_boing,
    "ambient_flask_fizz": ambient_flask_fizz,
    "ambient_tv_channel": ambient_tv_channel,
    "ambient_tap_squeak": ambient_tap_squeak,
    "ambient_birds": ambient_birds,
    "ambient_road": ambient_road,
    "ambient_river": ambient_river,
    "ambient_op_beep": ambient_op_beep,
    "ambient_monitor_calm": ambient_monitor_calm,
    "ambient_monitor_quick": ambient_monitor_quick,
    "ambient_monitor_sleepy": ambient_monitor_sleepy,
}

# Loops whose ends join: no fade at the edges.
SEAMLESS = {"kids_cheer", "fire_burning", "water_hose_spraying", "ambient_monitor_calm", "ambient_monitor_quick",
            "ambient_monitor_sleepy"}
# Every sound the game plays round and round (the limiter runs on round their seams).
LOOPS = SEAMLESS | set(SONGS) | {"truck_lifting", "truck_alarm_silly", "truck_alarm", "truck_alarm_eu", "helicopter_accelerate",
                                 "helicopter_alarm", "helicopter_alarm_eu", "staff_ask_for_item"}


def render(name):
    if name in EFFECTS:
        b = EFFECTS[name]()
        normalize(b, 0.85)
        if name not in SEAMLESS:
            fade_edges(b)
        return b
    song = dict(SONGS[name])
    return render_song(song, song.pop("seed"))


def main(names):
    names = names or list(EFFECTS) + list(SONGS)
    for name in names:
        if name not in EFFECTS and name not in SONGS:
            sys.exit(f"unknown sound '{name}'")
        buf = render(name)
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, name + ".wav")
            synth.write_wav(wav, buf)
            try:
                target, row, fitted = loudness.ship(name, wav, OUT, loop=name in LOOPS)
            except loudness.PlanError as e:
                sys.exit(str(e))
        print(f"{os.path.relpath(target, ROOT)}  {len(buf) / synth.RATE:.2f} s  {fitted}  shipped: true peak {row['truePeak']:.1f} dBTP")


if __name__ == "__main__":
    main(sys.argv[1:])
