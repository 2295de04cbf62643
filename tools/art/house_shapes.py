"""Drawing helpers of the house pictures: number formatting, outlined shapes, gradients with
unique ids, and the pieces that many rooms share (windows, lamps, plants, shelves, frames).
Coordinates are picture pixels, y down; 100 px are one world unit."""

import math

from make_front_art import INK, WHITE, cloud  # noqa: F401  (cloud is re-exported)


def n(v):
    v = round(v, 1)
    return str(int(v)) if v == int(v) else str(v)


def _stroke(stroke, sw):
    if not stroke or not sw:
        return ""
    return f' stroke="{stroke}" stroke-width="{n(sw)}" stroke-linejoin="round" stroke-linecap="round"'


def _opacity(op):
    return "" if op is None else f' fill-opacity="{op}"'


def rect(x, y, w, h, fill, r=0, sw=6, stroke=INK, op=None):
    rr = f' rx="{n(r)}" ry="{n(r)}"' if r else ""
    return (f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{rr} fill="{fill}"'
            f'{_opacity(op)}{_stroke(stroke, sw)}/>')


def circ(cx, cy, r, fill, sw=6, stroke=INK, op=None):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="{fill}"{_opacity(op)}{_stroke(stroke, sw)}/>'


def ell(cx, cy, rx, ry, fill, sw=6, stroke=INK, op=None, rot=None):
    t = f' transform="rotate({n(rot)} {n(cx)} {n(cy)})"' if rot else ""
    return (f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{fill}"'
            f'{_opacity(op)}{_stroke(stroke, sw)}{t}/>')


def pth(d, fill="none", sw=6, stroke=INK, op=None):
    return f'<path d="{d}" fill="{fill}"{_opacity(op)}{_stroke(stroke, sw)}/>'


def ln(x1, y1, x2, y2, stroke=INK, sw=6, op=None):
    o = "" if op is None else f' stroke-opacity="{op}"'
    return (f'<line x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}" stroke="{stroke}" '
            f'stroke-width="{n(sw)}" stroke-linecap="round"{o}/>')


def poly(pts, fill, sw=6, stroke=INK, op=None, closed=True):
    d = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in pts) + (" Z" if closed else "")
    return pth(d, fill, sw, stroke, op)


def shadow(cx, cy, rx, ry=14, op=0.13):
    return ell(cx, cy, rx, ry, "#000000", stroke=None, op=op)


def shine(x1, y1, x2, y2, sw=8, op=0.7):
    return ln(x1, y1, x2, y2, WHITE, sw, op)


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a[i] + (b[i] - a[i]) * t):02x}" for i in range(3))


def cross_shape(cx, cy, size, fill=WHITE, sw=6, stroke=INK):
    a, b = size / 2, size / 6
    d = (f"M{n(cx - b)},{n(cy - a)} H{n(cx + b)} V{n(cy - b)} H{n(cx + a)} V{n(cy + b)} H{n(cx + b)} "
         f"V{n(cy + a)} H{n(cx - b)} V{n(cy + b)} H{n(cx - a)} V{n(cy - b)} H{n(cx - b)} Z")
    return pth(d, fill, sw, stroke)


def cross_badge(cx, cy, r, back="#ff6f61", sw=6):
    """A medical sign: a white cross on a coral (or green) disc."""
    return circ(cx, cy, r, back, sw) + cross_shape(cx, cy, r * 1.25, WHITE, max(3, sw * 0.7))


class Defs:
    """Collects gradients for one picture; every gradient gets its own id."""

    def __init__(self):
        self.items = []

    def _id(self):
        return f"g{len(self.items)}"

    @staticmethod
    def _stops(stops):
        # a stop is (offset, colour) or (offset, colour, opacity)
        return "".join(f'<stop offset="{t[0]}" stop-color="{t[1]}"' + (f' stop-opacity="{t[2]}"' if len(t) > 2 else "") + "/>"
                       for t in stops)

    def lin(self, x1, y1, x2, y2, stops):
        i = self._id()
        self.items.append(f'<linearGradient id="{i}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}" '
                          f'gradientUnits="userSpaceOnUse">{self._stops(stops)}</linearGradient>')
        return f"url(#{i})"

    def rad(self, cx, cy, r, stops):
        i = self._id()
        self.items.append(f'<radialGradient id="{i}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" '
                          f'gradientUnits="userSpaceOnUse">{self._stops(stops)}</radialGradient>')
        return f"url(#{i})"

    def text(self):
        return "".join(self.items)


# --- pieces shared by the rooms

def window(d, x, y, w, h, outside="sky", curtain=None, sill=True):
    """A white-framed window with a painted outside: "sky" (clouds) or "hill" (grass and a tree)."""
    b = rect(x, y, w, h, d.lin(0, y, 0, y + h, [(0, "#86cff8"), (1, "#e2f5ff")]), r=10, stroke=None)
    b += circ(x + w * 0.3, y + h * 0.32, min(w, h) * 0.09, WHITE, stroke=None, op=0.9)
    b += circ(x + w * 0.3 + min(w, h) * 0.1, y + h * 0.3, min(w, h) * 0.11, WHITE, stroke=None, op=0.9)
    b += circ(x + w * 0.72, y + h * 0.22, min(w, h) * 0.07, WHITE, stroke=None, op=0.9)
    if outside == "hill":
        hy = y + h * 0.62
        b += pth(f"M{n(x)},{n(hy + 20)} C{n(x + w * 0.3)},{n(hy - 30)} {n(x + w * 0.6)},{n(hy + 10)} "
                 f"{n(x + w)},{n(hy - 10)} V{n(y + h)} H{n(x)} Z", "#9cdb7e", 4)
        tx = x + w * 0.7
        b += rect(tx - 5, hy - 30, 10, 34, "#a0785a", sw=3)
        b += circ(tx, hy - 40, 22, "#5fb24a", 4)
    else:
        hy = y + h * 0.86
        b += pth(f"M{n(x)},{n(hy)} C{n(x + w * 0.4)},{n(hy - 26)} {n(x + w * 0.7)},{n(hy + 6)} "
                 f"{n(x + w)},{n(hy - 12)} V{n(y + h)} H{n(x)} Z", "#b6e59a", 4)
    b += rect(x, y, w, h, "none", r=12, sw=22, stroke=WHITE)
    b += rect(x - 11, y - 11, w + 22, h + 22, "none", r=20, sw=6)
    b += rect(x + 11, y + 11, w - 22, h - 22, "none", r=6, sw=4)
    b += rect(x + w / 2 - 8, y + 11, 16, h - 22, WHITE, sw=4)
    b += rect(x + 11, y + h * 0.45 - 8, w - 22, 16, WHITE, sw=4)
    b += shine(x + 30, y + 60, x + 60, y + 30, 8, 0.8) + shine(x + 34, y + 92, x + 90, y + 36, 6, 0.6)
    if sill:
        b += rect(x - 34, y + h + 8, w + 68, 24, WHITE, r=10)
    if curtain:
        b += curtains(x - 11, y - 11, w + 22, h + 22, curtain)
    return b


def curtains(x, y, w, h, colour):
    b = rect(x - 60, y - 30, w + 120, 16, "#a0785a", r=8, sw=5)
    dark = mix(colour, "#3b3350", 0.18)
    for side in (0, 1):
        x0 = x - 50 if side == 0 else x + w + 50
        x1 = x + 50 if side == 0 else x + w - 50
        mid = (x0 + x1) / 2
        bot = y + h + 40
        b += pth(f"M{n(x0)},{n(y - 20)} L{n(x1)},{n(y - 20)} C{n(x1 - (x1 - x0) * 0.2)},{n(y + h * 0.4)} "
                 f"{n(mid)},{n(y + h * 0.55)} {n(mid + (x1 - x0) * 0.35)},{n(bot)} "
                 f"Q{n(mid)},{n(bot + 18)} {n(x0)},{n(bot)} Z", colour, 6)
        b += pth(f"M{n(x0 + (x1 - x0) * 0.3)},{n(y - 10)} Q{n(x0 + (x1 - x0) * 0.25)},{n(y + h * 0.6)} "
                 f"{n(x0 + (x1 - x0) * 0.4)},{n(bot - 6)}", "none", 5, dark)
        b += rect(mid - 30 + (x1 - x0) * 0.05, y + h * 0.55 - 8, 60, 16, dark, r=8, sw=4)
    return b


def lamp(x, colour="#ffd166", drop=90, glow=None):
    """A ceiling lamp hanging from the top edge; with a Defs as glow, a soft light under it."""
    b = ln(x, 0, x, drop, INK, 5)
    if glow:
        b += circ(x, drop + 60, 190, glow.rad(x, drop + 60, 190, [(0, "#fff6c8", 0.55), (1, "#fff6c8", 0)]), stroke=None)
    b += circ(x, drop + 38, 22, "#fff3b0", 5)
    b += pth(f"M{n(x - 70)},{n(drop + 44)} Q{n(x - 64)},{n(drop)} {n(x)},{n(drop)} "
             f"Q{n(x + 64)},{n(drop)} {n(x + 70)},{n(drop + 44)} Z", colour, 6)
    b += shine(x - 40, drop + 30, x - 24, drop + 16, 6, 0.6)
    return b


def plant(x, y, s=1.0, pot="#ff8a70"):
    """A potted plant standing at (x, y)."""
    b = shadow(x, y + 2, 70 * s, 12 * s)
    leaves = [(-50, -150, -35), (48, -150, 35), (-20, -200, -10), (22, -205, 12), (-70, -100, -60), (70, -100, 60), (0, -140, 0)]
    for dx, dy, rot in leaves:
        b += ell(x + dx * s, y + dy * s, 24 * s, 62 * s, "#5fb24a" if dx % 2 else "#8ad46a", 5, rot=rot)
    b += pth(f"M{n(x - 55 * s)},{n(y - 90 * s)} H{n(x + 55 * s)} L{n(x + 42 * s)},{n(y)} H{n(x - 42 * s)} Z", pot, 6)
    b += rect(x - 62 * s, y - 104 * s, 124 * s, 24 * s, mix(pot, "#ffffff", 0.2), r=8)
    return b


def shelf(x, y, w, colour="#f3d9a6"):
    """A wall shelf whose top is at y, with two brackets."""
    b = shadow(x + w / 2, y + 30, w / 2, 8, 0.08)
    b += pth(f"M{n(x + 30)},{n(y + 18)} V{n(y + 58)} L{n(x + 64)},{n(y + 18)} Z", mix(colour, INK, 0.2), 5)
    b += pth(f"M{n(x + w - 30)},{n(y + 18)} V{n(y + 58)} L{n(x + w - 64)},{n(y + 18)} Z", mix(colour, INK, 0.2), 5)
    b += rect(x, y, w, 20, colour, r=6)
    return b


def frame_picture(x, y, w, h, kind="sun", frame="#f4b63f"):
    b = rect(x, y, w, h, frame, r=10)
    b += rect(x + 14, y + 14, w - 28, h - 28, "#dff4ff", r=4, sw=4)
    if kind == "sun":
        b += circ(x + w * 0.68, y + h * 0.38, min(w, h) * 0.14, "#ffd166", 4)
        b += pth(f"M{n(x + 16)},{n(y + h * 0.78)} Q{n(x + w * 0.4)},{n(y + h * 0.45)} {n(x + w - 16)},{n(y + h * 0.72)} "
                 f"V{n(y + h - 16)} H{n(x + 16)} Z", "#8ad46a", 4)
    elif kind == "heart":
        cx, cy, s = x + w / 2, y + h / 2, min(w, h) / 240
        b += pth(f"M{n(cx)},{n(cy + 60 * s)} C{n(cx - 90 * s)},{n(cy)} {n(cx - 60 * s)},{n(cy - 70 * s)} {n(cx)},{n(cy - 30 * s)} "
                 f"C{n(cx + 60 * s)},{n(cy - 70 * s)} {n(cx + 90 * s)},{n(cy)} {n(cx)},{n(cy + 60 * s)} Z", "#ff6f61", 4)
    elif kind == "boat":
        b += pth(f"M{n(x + 14)},{n(y + h * 0.7)} Q{n(x + w / 2)},{n(y + h * 0.62)} {n(x + w - 14)},{n(y + h * 0.7)} "
                 f"V{n(y + h - 14)} H{n(x + 14)} Z", "#5db7e8", 4)
        b += pth(f"M{n(x + w * 0.3)},{n(y + h * 0.62)} H{n(x + w * 0.72)} L{n(x + w * 0.64)},{n(y + h * 0.74)} "
                 f"H{n(x + w * 0.36)} Z", "#ff6f61", 4)
        b += pth(f"M{n(x + w * 0.5)},{n(y + h * 0.6)} V{n(y + h * 0.22)} L{n(x + w * 0.68)},{n(y + h * 0.56)} Z", WHITE, 4)
    return b


def wall_clock(x, y, r=56, rim="#ff6f61"):
    b = circ(x, y, r, rim, 6) + circ(x, y, r - 14, WHITE, 4)
    for k in range(12):
        a = k * math.pi / 6
        b += circ(x + math.cos(a) * (r - 24), y + math.sin(a) * (r - 24), 3, INK, stroke=None)
    b += ln(x, y, x, y - (r - 26), INK, 6) + ln(x, y, x + (r - 32), y + 6, INK, 6) + circ(x, y, 6, INK, stroke=None)
    return b


def door(x, y, w, h, colour, knob="#ffd166", window_top=True):
    """A door whose bottom edge is at y + h."""
    b = rect(x - 14, y - 14, w + 28, h + 14, WHITE, r=14)
    b += rect(x, y, w, h, colour, r=10)
    dark = mix(colour, INK, 0.15)
    if window_top:
        b += rect(x + w * 0.2, y + 30, w * 0.6, h * 0.22, "#b9e3ff", r=10, sw=5)
        b += shine(x + w * 0.28, y + 70, x + w * 0.38, y + 48, 6, 0.7)
    b += rect(x + w * 0.18, y + h * 0.42, w * 0.64, h * 0.46, "none", r=8, sw=4, stroke=dark)
    b += circ(x + w * 0.82, y + h * 0.55, 12, knob, 5)
    return b
