#!/usr/bin/env python3
"""Writes the pictures of the parent side (parent-area button, link and page icons, the maker's
app icons, team portraits, the privacy shield, the two banner designs, the rating faces) as SVG
into data/art/ui and data/art/parent, in the front end's style (make_front_art.py).

Usage: tools/art/make_parent_art.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_front_art import (INK, WHITE, CREAM, MINT, MINT_DARK, CORAL, CORAL_DARK, YELLOW, YELLOW_DARK, SKY,  # noqa: E402
                            SKY_LIGHT, GRASS, GRASS_DARK, ROOF, svg, write, rrect, circle, path, cloud, cross, heart,
                            round_button)

PURPLE = "#b59cf0"
PURPLE_DARK = "#8f74d6"


def figure(cx, top, s, body, skin="#ffd9b8"):
    # a round head over a rounded body, the game's people in one stroke
    b = rrect(cx - 24 * s, top + 42 * s, 48 * s, 56 * s, 22 * s, body, INK, 6)
    b += circle(cx, top + 22 * s, 20 * s, skin, INK, 6)
    return b


def parent_button():
    sym = figure(62, 38, 1.0, CORAL) + figure(104, 66, 0.62, YELLOW)
    round_button("button_parent", sym, YELLOW_DARK and MINT, MINT_DARK)


def star(cx, cy, r, fill=YELLOW):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy - rr * math.sin(a):.1f}")
    return path("M" + " L".join(pts) + " Z", fill, INK, 7)


def icon(name, body, fill, shade):
    b = circle(64, 68, 56, shade, None) + circle(64, 62, 56, fill, INK, 7) + body
    write(f"parent/{name}.svg", svg(128, 128, b))


def link_icons():
    globe = circle(64, 62, 30, SKY_LIGHT, INK, 6) + path("M34,62 H94 M64,32 Q44,62 64,92 Q84,62 64,32", "none", INK, 5)
    icon("link_website", globe, SKY, "#5aaee0")
    bubble = path("M32,40 Q32,30 42,30 H86 Q96,30 96,40 V72 Q96,82 86,82 H58 L42,96 L46,82 H42 Q32,82 32,72 Z", WHITE, INK, 6)
    bubble += circle(50, 56, 5, INK, None) + circle(64, 56, 5, INK, None) + circle(78, 56, 5, INK, None)
    icon("link_facebook", bubble, PURPLE, PURPLE_DARK)
    bird = path("M30,70 Q46,40 78,44 L96,34 L90,50 Q96,78 66,88 Q44,92 30,70 Z", WHITE, INK, 6) + circle(78, 54, 4, INK, None)
    icon("link_twitter", bird, SKY, "#5aaee0")
    screen = rrect(30, 36, 68, 52, 12, WHITE, INK, 6) + path("M56,48 L76,62 L56,76 Z", CORAL, INK, 5)
    icon("link_youtube", screen, CORAL, CORAL_DARK)
    people = figure(50, 30, 0.8, MINT) + figure(80, 34, 0.72, YELLOW)
    icon("link_team_site", people, SKY_LIGHT, "#9fd3ee")


def page_icons():
    icon("icon_team", figure(46, 30, 0.75, CORAL) + figure(82, 30, 0.75, MINT), YELLOW, YELLOW_DARK)
    tiles = (rrect(32, 30, 28, 28, 8, CORAL, INK, 5) + rrect(68, 30, 28, 28, 8, MINT, INK, 5)
             + rrect(32, 66, 28, 28, 8, SKY, INK, 5) + rrect(68, 66, 28, 28, 8, WHITE, INK, 5))
    icon("icon_more_apps", tiles, PURPLE, PURPLE_DARK)
    shield = path("M64,28 L94,40 Q94,78 64,96 Q34,78 34,40 Z", WHITE, INK, 6) + path("M50,62 L60,72 L80,50", "none", MINT_DARK, 8)
    icon("icon_privacy", shield, MINT, MINT_DARK)
    icon("icon_rate", star(64, 62, 34), CORAL, CORAL_DARK)


def app_icon(name, bg, shade, body):
    b = rrect(10, 18, 236, 228, 56, shade, "none", 0) + rrect(10, 10, 236, 228, 56, bg, INK, 10) + body
    write(f"parent/{name}.svg", svg(256, 256, b))


def app_icons():
    hospital = (rrect(58, 80, 140, 120, 14, WHITE, INK, 8) + path("M48,86 L128,40 L208,86 Z", ROOF, INK, 8)
                + cross(128, 130, 56, CORAL, INK, 6) + rrect(110, 166, 36, 34, 6, SKY, INK, 6))
    app_icon("app_rescue_hospital", SKY_LIGHT, "#9fd3ee", hospital)
    truck = (rrect(40, 110, 130, 70, 12, CORAL, INK, 8) + rrect(166, 126, 52, 54, 10, CORAL, INK, 8)
             + rrect(176, 134, 30, 22, 5, SKY_LIGHT, INK, 5) + path("M50,100 L160,80", "none", INK, 10)
             + circle(80, 188, 18, INK, None) + circle(190, 188, 18, INK, None) + circle(80, 188, 7, WHITE, None)
             + circle(190, 188, 7, WHITE, None))
    app_icon("app_fire_station", YELLOW, YELLOW_DARK, truck)
    farm = (path("M60,200 V110 L128,62 L196,110 V200 Z", CORAL, INK, 8) + rrect(104, 140, 48, 60, 6, WHITE, INK, 6)
            + path("M104,140 L152,200 M152,140 L104,200", "none", INK, 5) + circle(190, 70, 22, YELLOW, INK, 6))
    app_icon("app_farm_friends", GRASS, GRASS_DARK, farm)
    crane = (path("M70,210 V60 H200", "none", INK, 12) + path("M70,60 L110,100", "none", INK, 8)
             + path("M180,60 V120", "none", INK, 5) + rrect(160, 120, 40, 34, 6, YELLOW, INK, 6)
             + rrect(40, 196, 176, 22, 8, YELLOW_DARK, INK, 6))
    app_icon("app_builders_yard", SKY, "#5aaee0", crane)


def portraits():
    looks = [("team_portrait_1", CORAL, "#ffd9b8", "#6b4a3a"), ("team_portrait_2", MINT, "#f2c79e", "#2f2a3a"),
             ("team_portrait_3", YELLOW, "#c98e63", "#3b2a20")]
    for name, shirt, skin, hair in looks:
        b = circle(100, 100, 92, SKY_LIGHT, INK, 8)
        b += path("M40,178 Q40,130 100,130 Q160,130 160,178 Z", shirt, INK, 7)
        b += circle(100, 86, 38, skin, INK, 7)
        b += path("M62,80 Q66,44 100,44 Q134,44 138,80 Q118,62 100,64 Q80,62 62,80 Z", hair, INK, 6)
        b += circle(86, 90, 5, INK, None) + circle(114, 90, 5, INK, None) + path("M86,104 Q100,116 114,104", "none", INK, 5)
        write(f"parent/{name}.svg", svg(200, 200, b))


def shield():
    b = path("M120,20 L210,54 Q210,170 120,224 Q30,170 30,54 Z", MINT, INK, 10)
    b += path("M120,44 L188,70 Q186,158 120,200 Q54,158 52,70 Z", CREAM, None, 0)
    b += rrect(88, 104, 64, 56, 10, YELLOW, INK, 7) + path("M98,104 V88 Q98,70 120,70 Q142,70 142,88 V104", "none", INK, 8)
    write("parent/privacy_shield.svg", svg(240, 240, b))


def banners():
    # design 1: a mint strip with the maker's app icons peeking out and stars
    b = rrect(10, 22, 1180, 200, 60, MINT_DARK, "none", 0) + rrect(10, 10, 1180, 200, 60, MINT, INK, 10)
    b += cloud(1000, 150, 0.5, WHITE, 6) + star(1100, 60, 26) + star(940, 52, 16) + star(60, 150, 18)
    for i, (fill, x) in enumerate([(CORAL, 70), (YELLOW, 160), (SKY, 250)]):
        b += rrect(x, 40 + (i % 2) * 12, 74, 74, 18, fill, INK, 7)
    write("parent/banner_1.svg", svg(1200, 232, b))
    # design 2: a sunny strip with a heart and a big star
    b = rrect(10, 22, 1180, 200, 60, YELLOW_DARK, "none", 0) + rrect(10, 10, 1180, 200, 60, YELLOW, INK, 10)
    b += heart(120, 108, 0.6, CORAL, INK, 8) + star(1080, 104, 54) + star(980, 56, 18) + star(210, 50, 14)
    write("parent/banner_2.svg", svg(1200, 232, b))


def faces():
    happy = circle(100, 100, 86, YELLOW, INK, 9) + circle(72, 84, 9, INK, None) + circle(128, 84, 9, INK, None)
    happy += path("M62,118 Q100,158 138,118", "none", INK, 9)
    write("parent/face_happy.svg", svg(200, 200, happy))
    sad = circle(100, 100, 86, SKY_LIGHT, INK, 9) + circle(72, 84, 9, INK, None) + circle(128, 84, 9, INK, None)
    sad += path("M66,142 Q100,112 134,142", "none", INK, 9)
    write("parent/face_sad.svg", svg(200, 200, sad))
    letter = rrect(30, 54, 140, 96, 14, WHITE, INK, 8) + path("M34,60 L100,110 L166,60", "none", INK, 7)
    write("parent/support_letter.svg", svg(200, 200, circle(100, 100, 90, MINT, INK, 9) + letter))
    write("parent/rate_stars.svg", svg(360, 120, star(60, 62, 46) + star(180, 58, 54) + star(300, 62, 46)))


def main():
    parent_button()
    link_icons()
    page_icons()
    app_icons()
    portraits()
    shield()
    banners()
    faces()


if __name__ == "__main__":
    main()
