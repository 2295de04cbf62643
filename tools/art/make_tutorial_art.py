#!/usr/bin/env python3
"""Writes the hints of the first visit as SVG into data/art/tutorial/: the pointing hand (its
fingertip at the bottom centre, pointing down), the ring that pulses where the hand taps, the
soft stroke that the swiping hand leaves behind, and the alarm hint's bright arrow ring. Same
palette, outlines and SVG subset as make_front_art.py. One world unit is 100 picture pixels.

Usage: tools/art/make_tutorial_art.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_front_art import CORAL, INK, WHITE, YELLOW, YELLOW_DARK, svg, write  # noqa: E402
from house_shapes import Defs, circ, pth, rect  # noqa: E402

SKIN = "#ffd9b8"
SKIN_DARK = "#f2b48f"
CUFF = "#7ec8f5"
CUFF_DARK = "#5aaee0"


def hand():
    """180 x 260: a child's hand pointing down with its index finger, a sky-blue cuff at the top;
    the fingertip touches the bottom edge at x = 90."""
    d = Defs()
    skin = d.lin(0, 60, 0, 250, [(0, SKIN), (1, SKIN_DARK)])
    b = rect(38, 8, 104, 44, CUFF, r=14, sw=8)
    b += rect(38, 36, 104, 16, CUFF_DARK, r=6, sw=0, stroke=None)
    # The palm with three curled fingers and the thumb along its left side.
    b += pth("M44,50 L136,50 Q150,96 140,132 Q132,156 112,160 L70,160 Q46,156 40,128 Q32,92 44,50 Z", skin, 8)
    b += pth("M112,132 Q140,134 140,112", "none", 6)
    b += pth("M116,108 Q142,110 142,88", "none", 6)
    b += pth("M44,96 Q22,112 34,142 Q44,156 60,150", skin, 8)
    # The index finger, pointing down to the tip.
    b += pth("M72,150 L72,226 Q72,254 90,254 Q108,254 108,226 L108,150", skin, 8)
    b += pth("M80,236 Q90,246 100,236", "none", 5, SKIN_DARK)
    b += pth("M56,70 Q70,64 86,70", "none", 6, WHITE, op=0.7)
    return svg(180, 260, b, d.text())


def hand_up():
    """180 x 260: the pointing hand turned over, its fingertip at the top centre."""
    body = hand()
    inner = body[body.index(">") + 1:body.rindex("</svg>")]
    return svg(180, 260, '<g transform="matrix(1 0 0 -1 0 260)">' + inner + "</g>")


def tap_ring():
    """200 x 200: a white ring with a yellow rim, opened where the finger taps."""
    b = circ(100, 100, 84, "none", sw=14, stroke=YELLOW_DARK)
    b += circ(100, 100, 84, "none", sw=7, stroke=WHITE)
    b += circ(100, 100, 50, YELLOW, sw=6, stroke=WHITE, op=0.45)
    return svg(200, 200, b)


def swipe_trail():
    """64 x 64: a soft white dot, the stroke behind the swiping finger."""
    d = Defs()
    b = circ(32, 32, 30, d.rad(32, 32, 30, [(0, WHITE, 1), (0.6, WHITE, 0.8), (1, WHITE, 0)]), stroke=None)
    return svg(64, 64, b, d.text())


def alert_ring():
    """320 x 320: a coral ring with four arrows pointing at its centre, drawn round the vehicle
    that carries the alarm."""
    b = circ(160, 160, 120, "none", sw=16, stroke=CORAL)
    b += circ(160, 160, 120, "none", sw=6, stroke=WHITE)
    arrows = ["M160,6 L182,34 L168,34 L168,50 L152,50 L152,34 L138,34 Z"]
    for r in (0, 90, 180, 270):
        b += f'<g transform="rotate({r} 160 160)">' + pth(arrows[0], CORAL, 6, INK) + "</g>"
    return svg(320, 320, b)


def main():
    write("tutorial/hand.svg", hand())
    write("tutorial/hand_up.svg", hand_up())
    write("tutorial/tap_ring.svg", tap_ring())
    write("tutorial/swipe_trail.svg", swipe_trail())
    write("tutorial/alert_ring.svg", alert_ring())


if __name__ == "__main__":
    main()
