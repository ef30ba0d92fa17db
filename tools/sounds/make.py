#!/usr/bin/env python3
"""Writes resources/Audio/Sfx and Music, and prints what the files measure. Needs oggenc and sox."""

import math
import subprocess
import sys
from array import array
from pathlib import Path

sys.dont_write_bytecode = True

import music
from effects import EFFECTS
from synth import RATE, scaled

AUDIO = Path(__file__).resolve().parents[2] / "resources" / "Audio"


def write(name, channels):
    samples = array("h", (round(s * 32767) for frame in zip(*channels) for s in frame))
    path = AUDIO / f"{name}.ogg"
    # A fixed serial number, so that an unchanged recipe gives an unchanged file.
    subprocess.run(["oggenc", "-Q", "-q4", "--serial=1", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}",
                    "-o", path, "-"], input=samples.tobytes(), check=True)
    measure(path, len(channels))


def measure(path, channels):
    """The seam is the step from the last sample back to the first, as a share of full scale."""
    samples = array("f", subprocess.check_output(["sox", path, "-t", "f32", "-"]))
    peak = 20 * math.log10(max(map(abs, samples)))
    mean = 10 * math.log10(sum(s * s for s in samples) / len(samples))
    seam = max(abs(samples[i] - samples[i - channels]) for i in range(channels))
    print(f"{path.stem:14} {len(samples) / channels / RATE:5.2f} s  peak {peak:5.1f} dB  mean {mean:5.1f} dB  seam {seam:.4f}")


for effect, (decibels, sound) in EFFECTS.items():
    write(f"Sfx/{effect}", [scaled(sound, 10 ** (decibels / 20))])
write("Music/main", music.render())
