"""Fits a rendered sound to the game's loudness plan (data/audio/loudness.json) and ships it.

    import loudness
    loudness.ship("my_sound", "/tmp/my_sound.wav")             # -> data/audio/my_sound.ogg
    loudness.ship("my_loop", "/tmp/my_loop.wav", loop=True)    # a seamless loop

`ship` brings the WAV to the target of the sound's kind (a gain, then a true-peak limiter), encodes
it as OGG Vorbis (oggenc; WAV without it), measures the encoded file and, when the encoder pushed
its true peak over the ceiling, limits again lower. The measuring and limiting is the meter of the
tests: the program `sound-loudness` of this source tree's build (tools/loudness), found in build*/
or named by $RH_SOUND_LOUDNESS. A sound without a kind in the plan is refused with its name."""

import glob
import json
import os
import shutil
import subprocess
import tempfile
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
AUDIO = os.path.join(ROOT, "data", "audio")
PLAN = os.path.join(AUDIO, "loudness.json")


class PlanError(Exception):
    pass


def plan():
    with open(PLAN) as f:
        return json.load(f)


def meter():
    """The sound-loudness program: $RH_SOUND_LOUDNESS, or the newest one in a build folder."""
    named = os.environ.get("RH_SOUND_LOUDNESS")
    if named:
        if not os.access(named, os.X_OK):
            raise PlanError(f"RH_SOUND_LOUDNESS names {named}, which is no program")
        return named
    found = glob.glob(os.path.join(ROOT, "build*", "tools", "loudness", "sound-loudness"))
    if not found:
        raise PlanError("sound-loudness is not built: cmake --build build --target sound-loudness")
    return max(found, key=os.path.getmtime)


def measure(path, name):
    """The meter's row for a file judged as the shipped sound `name` (figures, kind, problems)."""
    out = subprocess.run([meter(), "--json", "--as", name, path], capture_output=True, text=True)
    rows = json.loads(out.stdout) if out.stdout.strip().startswith("[") else []
    if not rows:
        raise PlanError(out.stderr.strip() or f"{path}: not measured")
    return rows[0]


def ship(name, wav, target_dir=AUDIO, loop=False):
    """Fits `wav` to the plan of `name`, writes target_dir/<name>.ogg (or .wav) and returns its
    path, its row of figures and the fit's report. A `loop`'s limiter runs on round its seam."""
    p = plan()
    if name not in p["sounds"]:
        raise PlanError(f"'{name}' has no kind in data/audio/loudness.json: add \"{name}\": \"<kind>\" to its "
                        f"\"sounds\" (kinds: {', '.join(sorted(p['kinds']))}; see data/audio/README.md)")
    encoder = shutil.which("oggenc")
    target = os.path.join(target_dir, name + (".ogg" if encoder else ".wav"))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    ceiling = p["renderCeiling"]
    with tempfile.TemporaryDirectory() as tmp:
        fitted = os.path.join(tmp, "fitted.wav")
        for _ in range(4):
            command = [meter(), "fit", name, wav, fitted, "--ceiling", str(ceiling)] + (["--loop"] if loop else [])
            fit = subprocess.run(command, capture_output=True, text=True)
            if fit.returncode:
                raise PlanError(fit.stderr.strip())
            if encoder:
                # a stream serial of its own name: the same file on every run
                serial = str(zlib.crc32(name.encode()) & 0x7FFFFFFF)
                subprocess.run([encoder, "-Q", "-q", "3", "-s", serial, "-o", target, fitted], check=True)
            else:
                shutil.copy(fitted, target)
            row = measure(target, name)
            over = row["truePeak"] - (p["truePeakCeiling"] - 0.2)
            if over <= 0:
                break
            ceiling -= over + 0.1  # the encoder's overshoot: limit that much lower
        if row["problems"]:
            raise PlanError("; ".join(row["problems"]))
    return target, row, fit.stdout.strip()
