#!/usr/bin/env python3
"""Writes the pictures of the house's alarm as SVG into data/art/missions/: the lit beacon that
blinks over an alarm point, the beacon dome that the helicopter's fin carries, and the alarm
button of the house's interface with the glow that blinks around it. Same palette, outlines and
SVG subset as make_front_art.py. One world unit is 100 picture pixels.

Usage: tools/art/make_alarm_art.py"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_front_art import CORAL, CORAL_DARK, INK, WHITE, YELLOW, svg, write  # noqa: E402
from house_shapes import Defs, circ, n, pth, rect  # noqa: E402

GLASS_BLUE = "#5aaee0"
GLASS_LIGHT = "#e8f6ff"
STEEL = "#8f93a6"
FLASH = "#4fb0ff"
FLASH_DARK = "#2f7ff0"


def ray(cx, cy, angle, r0, r1, colour, width):
    a = math.radians(angle)
    x0, y0 = cx + r0 * math.cos(a), cy + r0 * math.sin(a)
    x1, y1 = cx + r1 * math.cos(a), cy + r1 * math.sin(a)
    return (f'<line x1="{n(x0)}" y1="{n(y0)}" x2="{n(x1)}" y2="{n(y1)}" stroke="{colour}" stroke-width="{n(width)}" '
            f'stroke-linecap="round"/>')


def alarm_light():
    """300 x 300 (3 x 3 units), centred on the lamp: a bright blue flash with a white-hot core
    the size of a roof lamp, and bold rays that fan out upwards and sideways (the lamp sits on a
    roof). Opaque at its heart: the blink itself fades the whole picture."""
    d = Defs()
    cx, cy = 150, 165
    b = circ(cx, cy, 112, d.rad(cx, cy, 112, [(0, WHITE, 1), (0.25, "#d6efff", 1), (0.55, FLASH, 0.6), (1, FLASH_DARK, 0)]),
             stroke=None)
    for i, angle in enumerate(range(180, 361, 30)):
        long_ray = i % 2 == 0
        r1 = 142 if long_ray else 120
        b += ray(cx, cy, angle, 80, r1, FLASH_DARK, 20 if long_ray else 15)
        b += ray(cx, cy, angle, 82, r1 - 4, WHITE, 7 if long_ray else 5)
    b += pth(f"M{cx - 52},{cy + 14} Q{cx - 52},{cy - 30} {cx},{cy - 30} Q{cx + 52},{cy - 30} {cx + 52},{cy + 14} Z",
             d.rad(cx, cy - 8, 54, [(0, WHITE, 1), (0.55, "#eaf7ff", 1), (1, "#9fd6ff", 1)]), 0)
    b += circ(cx, cy - 8, 16, WHITE, stroke=None)
    return svg(300, 300, b, d.text())


def alarm_beacon():
    """60 x 48: a blue glass dome with a shine on a steel foot, standing on its bottom edge
    (the helicopter's fin top)."""
    d = Defs()
    b = rect(7, 33, 46, 12, STEEL, r=4, sw=5)
    b += pth("M12,34 Q12,5 30,5 Q48,5 48,34 Z", d.lin(0, 5, 0, 34, [(0, GLASS_LIGHT), (1, GLASS_BLUE)]), 5, INK)
    b += pth("M20,26 Q20,14 28,11", "none", 4.5, WHITE)
    return svg(60, 48, b, d.text())


def alarm_button():
    """160 x 160, like the other round buttons: a coral disc with a white beacon that sends out
    three rays."""
    b = circ(80, 84, 68, CORAL_DARK, stroke=None) + circ(80, 78, 68, CORAL, 9)
    # the beacon: foot, dome and shine
    b += rect(48, 98, 64, 16, WHITE, r=6, sw=7)
    b += pth("M56,100 Q56,62 80,62 Q104,62 104,100 Z", YELLOW, 7, INK)
    b += pth("M66,90 Q66,74 78,71", "none", 6, WHITE)
    # rays, outlined like the rest of the picture
    for angle, r1 in ((212, 54), (270, 58), (328, 54)):
        b += ray(80, 86, angle, 40, r1, INK, 17) + ray(80, 86, angle, 40, r1, WHITE, 9)
    return svg(160, 160, b)


def alarm_button_glow():
    """250 x 250: a sunny ring of light around the button (its disc is 136 of 160 across, drawn
    at 170), clear in the middle so the button shows through."""
    d = Defs()
    b = circ(125, 125, 124, d.rad(125, 125, 124, [(0, YELLOW, 0), (0.52, YELLOW, 0), (0.62, "#fff3b0", 1), (0.78, YELLOW, 0.7),
                                                    (1, "#ffb347", 0)]), stroke=None)
    for angle in range(0, 360, 45):
        b += ray(125, 125, angle + 22.5, 98, 118, "#fff3b0", 9)
    return svg(250, 250, b, d.text())


def main():
    write("missions/alarm_light.svg", alarm_light())
    write("missions/alarm_beacon.svg", alarm_beacon())
    write("missions/alarm_button.svg", alarm_button())
    write("missions/alarm_button_glow.svg", alarm_button_glow())


if __name__ == "__main__":
    main()
