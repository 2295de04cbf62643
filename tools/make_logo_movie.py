#!/usr/bin/env python3
"""Makes the game's logo movie: a coral heart with a white cross pops in on mint with a small
bounce and a soft chime, twinkles, and fades out. Frames are drawn here (standard library only)
and encoded by the `ffmpeg` command line tool (Debian package ffmpeg, see install-deps.sh --tools).

Usage:
  make_logo_movie.py data/movie/logo.mp4                                     # 3 s, 960 x 540, with chime
  make_logo_movie.py --size 64x36 --seconds 1 --no-audio tests/data/movie/test_clip.mp4
"""

import argparse
import math
import os
import struct
import subprocess
import sys
import tempfile
import wave

MINT = (178, 236, 214)
WHITE = (255, 255, 255)
CORAL = (255, 111, 97)
OUTLINE = (224, 72, 61)
SHADOW = (120, 190, 165)
SPARKLE = (255, 214, 92)


def clamp01(v):
    return 0.0 if v < 0 else 1.0 if v > 1 else v


def out_back(p, s=1.70158):
    q = p - 1
    return q * q * ((s + 1) * q + s) + 1


def heart_sdf(x, y):
    # Distance to a heart whose tip is at (0, 0) and lobes reach y ~ 1.05 (y up), unit scale.
    x = abs(x)
    if y + x > 1.0:
        return math.hypot(x - 0.25, y - 0.75) - math.sqrt(2.0) / 4.0
    d1 = (x - 0.0) ** 2 + (y - 1.0) ** 2
    m = 0.5 * max(x + y, 0.0)
    d2 = (x - m) ** 2 + (y - m) ** 2
    return math.sqrt(min(d1, d2)) * (1 if x - y > 0 else -1)


def box_sdf(x, y, hw, hh, r):
    qx, qy = abs(x) - hw + r, abs(y) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def cross_sdf(x, y):
    return min(box_sdf(x, y, 0.09, 0.27, 0.04), box_sdf(x, y, 0.27, 0.09, 0.04))


def mix(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def badge_scale(t):
    """Scale of the badge at time t (seconds): pops in from 0.25 s over 0.7 s with a bounce."""
    p = clamp01((t - 0.25) / 0.7)
    if p <= 0:
        return 0.0
    return out_back(p, 2.2)


def render_frame(w, h, t, total):
    size = min(w, h) * 0.62  # heart height in pixels at scale 1
    s = badge_scale(t)
    # Gentle breathing once it has landed.
    if t > 1.0:
        s *= 1.0 + 0.015 * math.sin((t - 1.0) * 2 * math.pi / 1.6)
    fade = clamp01((total - t) / 0.35)  # fade to black at the end
    row_bg = bytes(int(c * fade) for c in MINT) * w
    frame = bytearray(row_bg * h)
    if s > 0.01:
        unit = size * s  # pixels per heart unit
        cx, cy = w / 2.0, h / 2.0 + 0.52 * unit  # heart spans y 0..1.05: centre it
        px = 1.0 / unit
        border = 0.055
        half = 0.75 * unit
        x0, x1 = max(0, int(cx - half) - 2), min(w, int(cx + half) + 3)
        y0, y1 = max(0, int(cy - 1.15 * unit) - 2), min(h, int(cy + 0.18 * unit) + 3)
        for j in range(y0, y1):
            for i in range(x0, x1):
                # Heart space: origin at the tip, y up, with a little vertical offset for the shadow.
                hx = (i + 0.5 - cx) * px
                hy = (cy - (j + 0.5)) * px
                shadow_d = heart_sdf(hx - 0.03, hy + 0.05)
                d = heart_sdf(hx, hy)
                if shadow_d > 0.08 and d > 2 * px:
                    continue
                col = MINT
                a = clamp01(0.5 - shadow_d / 0.08) * 0.45
                col = mix(col, SHADOW, a)
                col = mix(col, OUTLINE, clamp01(0.5 - d / px))
                col = mix(col, CORAL, clamp01(0.5 - (d + border) / px))
                c = cross_sdf(hx, hy - 0.52)
                col = mix(col, WHITE, clamp01(0.5 - c / px))
                k = (j * w + i) * 3
                frame[k] = int(col[0] * fade)
                frame[k + 1] = int(col[1] * fade)
                frame[k + 2] = int(col[2] * fade)
        # Four sparkles twinkle around the heart after it lands.
        for n, (sx, sy, phase) in enumerate([(-0.78, 0.95, 0.0), (0.8, 0.85, 0.35), (-0.7, 0.15, 0.6), (0.74, 0.25, 0.9)]):
            life = (t - 1.0 - phase * 0.6) / 0.9
            if not 0 < life < 1:
                continue
            r = math.sin(life * math.pi) * 0.09 * unit
            if r < 0.5:
                continue
            spx, spy = cx + sx * unit, cy - sy * unit
            for j in range(max(0, int(spy - r) - 1), min(h, int(spy + r) + 2)):
                for i in range(max(0, int(spx - r) - 1), min(w, int(spx + r) + 2)):
                    dx, dy = abs(i + 0.5 - spx) / r, abs(j + 0.5 - spy) / r
                    # A four-pointed star: |x|^0.5 + |y|^0.5 <= 1.
                    v = math.sqrt(dx) + math.sqrt(dy)
                    cov = clamp01((1.0 - v) * r * 0.5)
                    if cov <= 0:
                        continue
                    k = (j * w + i) * 3
                    old = (frame[k] / max(fade, 1e-6), frame[k + 1] / max(fade, 1e-6), frame[k + 2] / max(fade, 1e-6))
                    col = mix(old, SPARKLE, cov)
                    frame[k], frame[k + 1], frame[k + 2] = (int(min(255, col[0]) * fade), int(min(255, col[1]) * fade), int(min(255, col[2]) * fade))
    return bytes(frame)


def write_chime(path, seconds, rate=44100):
    """A soft two-note bell: C6 then G6 with a few inharmonic partials and long decay."""
    n = int(seconds * rate)
    notes = [(0.38, 1046.5, 0.5), (0.62, 1568.0, 0.38)]
    partials = [(1.0, 1.0), (2.76, 0.28), (5.40, 0.10), (0.5, 0.18)]
    samples = []
    for i in range(n):
        t = i / rate
        v = 0.0
        for start, f, amp in notes:
            u = t - start
            if u < 0:
                continue
            env = min(1.0, u / 0.004) * math.exp(-u * 3.2)
            for mult, pa in partials:
                v += amp * pa * env * math.exp(-u * mult * 0.8) * math.sin(2 * math.pi * f * mult * u)
        end_fade = clamp01((seconds - t) / 0.3)
        samples.append(int(max(-1.0, min(1.0, v * 0.45 * end_fade)) * 32767))
    with wave.open(path, "wb") as wf:
        wf.setnchannels(1)
        wf.setsampwidth(2)
        wf.setframerate(rate)
        wf.writeframes(struct.pack("<%dh" % len(samples), *samples))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("output")
    ap.add_argument("--size", default="960x540")
    ap.add_argument("--seconds", type=float, default=3.0)
    ap.add_argument("--fps", type=int, default=30)
    ap.add_argument("--no-audio", action="store_true")
    args = ap.parse_args()
    w, h = (int(v) for v in args.size.lower().split("x"))
    if w % 2 or h % 2:
        sys.exit("make_logo_movie: width and height must be even")
    frames = int(round(args.seconds * args.fps))
    with tempfile.TemporaryDirectory() as tmp:
        cmd = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y",
               "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{w}x{h}", "-r", str(args.fps), "-i", "pipe:"]
        if not args.no_audio:
            chime = os.path.join(tmp, "chime.wav")
            write_chime(chime, args.seconds)
            cmd += ["-i", chime]
        cmd += ["-c:v", "libx264", "-preset", "veryslow", "-crf", "26", "-tune", "animation", "-pix_fmt", "yuv420p",
                "-movflags", "+faststart"]
        if not args.no_audio:
            cmd += ["-c:a", "aac", "-b:a", "48k", "-ac", "1"]
        cmd += [args.output]
        proc = subprocess.Popen(cmd, stdin=subprocess.PIPE)
        for f in range(frames):
            proc.stdin.write(render_frame(w, h, f / args.fps, args.seconds))
        proc.stdin.close()
        if proc.wait() != 0:
            sys.exit("make_logo_movie: ffmpeg failed")


if __name__ == "__main__":
    main()
