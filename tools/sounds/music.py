"""The village tune: four strains of eight bars, which loop."""

from functools import cache

from synth import RATE, bass, bell, flute, hiss, marimba, mix, pluck, scaled, slide, wood

BEAT = 0.5
BAR = 4 * BEAT
SWING = 0.57  # Where in a beat its second half begins.

# Root, fifth, and what the ukulele strums.
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4"), "Dm": ("D3", "A2", "A3 D4 F4"), "Em": ("E2", "B2", "G3 B3 E4"),
    "F": ("F2", "C3", "A3 C4 F4"), "G": ("G2", "D3", "G3 B3 D4"), "Am": ("A2", "E2", "A3 C4 E4"),
    "D": ("D3", "A2", "A3 D4 F#4"), "E": ("E2", "B2", "G#3 B3 E4"),
}

# A bar is its chord and eight half beats: a note, "-" to hold it, or "." for a rest.
THEME = ["C   E5 G5 .  E5 C5 -  D5 E5", "Am  C5 -  A4 -  .  A4 C5 E5", "F   F5 A5 .  F5 C5 -  D5 E5",
         "G   D5 -  G4 -  .  G4 B4 D5", "C   E5 G5 .  E5 C6 -  B5 G5", "Am  A5 -  E5 -  .  E5 G5 A5"]
ASK = ["Dm  F5 -  E5 D5 .  A4 D5 F5", "G   G5 -  D5 -  B4 -  .  ."]
ANSWER = ["G   G5 F5 .  D5 B4 -  D5 -", "C   C5 -  -  -  .  .  .  ."]
BRIDGE = ["F   A5 -  -  G5 F5 -  A5 -", "G   G5 -  -  -  D5 -  E5 F5", "Em  G5 -  -  E5 B4 -  G5 -",
          "Am  E5 -  -  -  .  C5 D5 E5", "F   F5 -  A5 -  C6 -  A5 -", "C   G5 -  E5 -  C5 -  E5 -",
          "D   D5 -  F#5 - A5 -  C6 -", "G   B5 -  -  -  G5 -  .  ."]
SNEAK = ["Am  A4 .  C5 .  E5 D#5 E5 .", "Am  .  A5 .  E5 C5 .  A4 .", "E   G#4 . B4 .  E5 D#5 E5 .",
         "Am  .  C5 B4 C5 A4 .  .  .", "F   A4 .  C5 .  F5 E5 F5 .", "C   .  G5 .  E5 C5 .  E5 .",
         "Dm  D5 .  F5 .  A5 .  F5 .", "G   G5 .  G4 A4 B4 C5 D5 ."]

# The bars, who plays their melody and how loudly, and the half beats on which the chord is strummed.
STRAINS = [
    (THEME + ASK, [(marimba, 0.5)], (2, 6)),
    (THEME + ANSWER, [(marimba, 0.4), (bell, 0.2)], (2, 3, 6)),
    (BRIDGE, [(flute, 0.36)], (0, 2, 3, 5, 6)),
    (SNEAK, [(pluck, 0.36), (marimba, 0.2)], (2, 6)),
]

KICK = slide(140, 45, 0.14)
CLAP = mix((0, 1, hiss(1900, 1500, 0.11)), (0, 0.3, wood(820, 0.05)))
SHAKER = hiss(6500, 6000, 0.06, attack=0.01)


@cache
def voice(instrument, note, seconds):
    return instrument(note, seconds)


def at(half_beat):
    return (half_beat // 2 + SWING * (half_beat % 2)) * BEAT


def melody(notes, players):
    for i, note in enumerate(notes):
        if note in "-.":
            continue
        end = next((k for k in range(i + 1, 8) if notes[k] != "-"), 8)
        for instrument, gain in players:
            ring = 0 if instrument is flute else 0.25
            sound = voice(instrument, note, round(at(end) - at(i) + ring, 3))
            yield at(i), gain, -0.1, sound
            yield at(i) + BEAT * SWING, gain * 0.14, 0.8, sound


def backing(chord, strums, ends_strain):
    root, fifth, strings = CHORDS[chord]
    for half_beat, note, seconds in [(0, root, 0.42), (3, root, 0.17), (4, fifth, 0.42), (6, root, 0.24)]:
        yield at(half_beat), 0.26, 0, voice(bass, note, seconds)
    for half_beat in strums:
        for i, note in enumerate(strings.split()):
            yield at(half_beat) + 0.012 * i, 0.075 if half_beat % 2 else 0.11, -0.45, voice(pluck, note, 0.36)
    for half_beat in range(8):
        yield at(half_beat), 0.07 if half_beat % 2 else 0.04, 0.5, SHAKER
        if half_beat % 2 == 0:
            yield (at(half_beat), 0.15, 0.15, CLAP) if half_beat % 4 else (at(half_beat), 0.36, 0, KICK)
    if ends_strain:
        for half_beat, hertz in [(5, 880), (6, 740), (7, 590)]:
            yield at(half_beat), 0.13, 0.4, wood(hertz)


def render():
    """The left and the right channel. What rings on past the end is laid over the beginning, so there is no seam."""
    notes, start = [], 0
    for bars, players, strums in STRAINS:
        for bar in bars:
            chord, *tune = bar.split()
            played = [*melody(tune, players), *backing(chord, strums, bar is bars[-1])]
            notes += [(start + time, *rest) for time, *rest in played]
            start += BAR
    length = round(start * RATE)
    channels = []
    for side in (-1, 1):
        whole = mix(*[(time, gain * (1 + side * pan), sound) for time, gain, pan, sound in notes])
        channels.append(scaled(mix((0, 1, whole[:length]), (0, 1, whole[length:])), 0.5))
    return channels
