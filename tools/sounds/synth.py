"""A small synthesiser. A sound is a list of samples; times are in seconds and pitches in hertz."""

import math
import operator
import random

RATE = 44100
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note such as "A4", "F#5" or "Bb3"."""
    semitones = STEPS[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitones - 57) / 12)


def times(seconds):
    return [i / RATE for i in range(round(seconds * RATE))]


def shape(sound, attack=0.002, release=0.02):
    """Fades both ends, so that neither clicks."""
    last = len(sound) - 1
    return [s * min(1, i / (attack * RATE), (last - i) / (release * RATE)) for i, s in enumerate(sound)]


def struck(hertz, seconds, partials):
    """Ringing partials, each (multiple of the pitch, loudness, how fast it dies)."""
    audible = [(math.tau * hertz * ratio, gain, decay) for ratio, gain, decay in partials if hertz * ratio < 14000]
    return shape([sum(g * math.sin(w * t) * math.exp(-d * t / seconds) for w, g, d in audible) for t in times(seconds)])


def bell(note, seconds=0.4):
    return struck(pitch(note), seconds, [(1, 1, 5), (2, 0.3, 7), (3, 0.12, 10), (4.2, 0.08, 18)])


def marimba(note, seconds=0.4):
    return struck(pitch(note), seconds, [(1, 1, 4.5), (2, 0.12, 7), (4, 0.3, 16), (9.2, 0.06, 50)])


def pluck(note, seconds=0.3):
    return struck(pitch(note), seconds, [(k, 1 / k**1.2, 2.5 + 1.8 * k) for k in range(1, 7)])


def bass(note, seconds=0.3):
    return struck(pitch(note), seconds, [(1, 1, 1.5), (2, 0.6, 2.5), (3, 0.35, 4), (4, 0.18, 6)])


def wood(hertz, seconds=0.1):
    return struck(hertz, seconds, [(1, 1, 6), (1.59, 0.6, 9), (2.71, 0.4, 13), (4.1, 0.2, 20)])


def metal(hertz, seconds=0.25):
    return struck(hertz, seconds, [(1, 1, 6), (1.48, 0.6, 7), (2.32, 0.5, 9), (3.17, 0.3, 12)])


def slide(start, end, seconds, decay=4, harmonics=(1,), vibrato=0, attack=0.002):
    """A tone that glides from one pitch to another."""
    sound, phase = [], 0
    for t in times(seconds):
        share = t / seconds
        phase += math.tau / RATE * start * (end / start) ** share * (1 + vibrato * share * math.sin(38 * t))
        sound.append(math.exp(-decay * share) * sum(g * math.sin(k * phase) for k, g in enumerate(harmonics, 1)))
    return shape(sound, attack)


def flute(note, seconds):
    return slide(pitch(note), pitch(note), seconds, 0.9, (0.8, 0.2, 0.14, 0.03), vibrato=0.008, attack=0.025)


def hiss(start, end, seconds, decay=5, attack=0.002, width=0.9):
    """Noise through a band that glides from one pitch to another, up to some 7 kHz."""
    noise = random.Random(start)
    sound, low, band = [], 0, 0
    for t in times(seconds):
        step = 2 * math.sin(math.pi * start * (end / start) ** (t / seconds) / RATE)
        low += step * band
        band += step * (noise.uniform(-1, 1) - low - width * band)
        sound.append(band * math.exp(-decay * t / seconds))
    return scaled(shape(sound, attack), 1)


def scaled(sound, peak):
    gain = peak / max(map(abs, sound))
    return [s * gain for s in sound]


def mix(*layers):
    """Adds up (start, loudness, sound) layers."""
    total = [0.0] * max(round(start * RATE) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        span = slice(round(start * RATE), round(start * RATE) + len(sound))
        total[span] = map(operator.add, total[span], [s * gain for s in sound])
    return total


def run(instrument, notes, gap, seconds=0.4):
    """Notes one after another."""
    return mix(*[(i * gap, 1, instrument(note, seconds)) for i, note in enumerate(notes.split())])


def echo(sound, gap=0.09):
    return mix((0, 1, sound), (gap, 0.22, sound), (2.3 * gap, 0.08, sound))
