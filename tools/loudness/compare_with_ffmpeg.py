#!/usr/bin/env python3
"""Compares the sound-loudness meter with ffmpeg's ebur128 filter over a folder of sounds (a
one-off check of the meter; the tests do not need ffmpeg).

Usage: tools/loudness/compare_with_ffmpeg.py [DIR]   (default: data/audio)
Prints, per sound, both meters' integrated loudness, momentary and short-term maxima (ffmpeg has
a short-term figure only from 3 s on) and true peak (ffmpeg rounds it to 0.1 dB), and the largest
differences. Needs ffmpeg (tools/install-deps.sh --tools) and a built sound-loudness."""

import glob
import json
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "sounds"))
import loudness  # noqa: E402

FRAME = re.compile(r"t:\s*([\d.]+).*?M:\s*(-?[\d.]+)\s+S:\s*(-?[\d.]+).*?TPK:\s*(-?[\d.]+)")


def ffmpeg(path):
    out = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-v", "verbose", "-i", path, "-af",
                          "ebur128=peak=true:framelog=verbose", "-f", "null", "-"], capture_output=True, text=True).stderr
    frames = [tuple(map(float, m.groups())) for m in FRAME.finditer(out)]
    summary = out[out.rindex("Summary:"):]
    integrated = float(re.search(r"I:\s*(-?[\d.]+) LUFS", summary).group(1))
    peak = float(re.search(r"Peak:\s*(-?[\d.inf]+) dBFS", summary).group(1))
    m_max = max(f[1] for f in frames)
    s_max = max(f[2] for f in frames)
    return integrated, m_max, s_max if s_max > -120 else None, peak


def main(folder):
    files = sorted(glob.glob(os.path.join(folder, "**", "*.ogg"), recursive=True) + glob.glob(os.path.join(folder, "**", "*.wav"), recursive=True))
    rows = json.loads(subprocess.run([loudness.meter(), "--json"] + files, capture_output=True, text=True).stdout)
    # ffmpeg's 100 ms steps lie on its own frame grid, which moves the few blocks of a short sound:
    # integrated figures are compared from 3 s on, the short ones apart; ffmpeg has no block for
    # a sound of 400 ms or less.
    worst = {"I": 0.0, "I under 3 s": 0.0, "M": 0.0, "S": 0.0, "TP": 0.0}
    print(f"{'sound':28} {'I ours':>7} {'ffmpeg':>7} {'M ours':>7} {'ffmpeg':>7} {'S ours':>7} {'ffmpeg':>7} {'TP ours':>7} {'ffmpeg':>7}")
    for path, row in zip(files, rows):
        fi, fm, fs, ftp = ffmpeg(path)
        ours_i = row["integrated"] if row["integrated"] > -100 else -70.0  # ffmpeg shows an empty gate as -70
        pairs = {"I": (ours_i, fi), "M": (row["momentaryMax"], fm), "TP": (row["truePeak"], ftp)}
        if fs is not None:
            pairs["S"] = (row["shortTermMax"], fs)
        if row["seconds"] < 3.0:
            pairs["I under 3 s"] = pairs.pop("I")
        for k, (a, b) in pairs.items():
            if row["seconds"] > 0.41 or k == "TP":
                worst[k] = max(worst[k], abs(a - b))
        s_ours = f"{row['shortTermMax']:7.1f}"
        print(f"{row['name']:28} {ours_i:7.1f} {fi:7.1f} {row['momentaryMax']:7.1f} {fm:7.1f} {s_ours} "
              f"{fs if fs is not None else float('nan'):7.1f} {row['truePeak']:7.2f} {ftp:7.1f}")
    print("largest differences (LU / dB): " + ", ".join(f"{k} {v:.2f}" for k, v in worst.items()))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "audio"))
