"""Every sound effect. The tuned ones are in C major, like the music."""

from synth import bell, echo, hiss, marimba, metal, mix, pluck, run, slide, wood


def coin(notes):
    return mix((0, 0.25, metal(3100, 0.06)), (0, 1, run(bell, notes, 0.06, 0.32)))


def step(hertz):
    return mix((0, 1, slide(hertz, hertz * 0.55, 0.07)), (0, 0.45, hiss(hertz * 6, hertz * 3, 0.08)))


def thump(hertz, seconds):
    return mix((0, 1, slide(hertz, hertz * 0.3, seconds, harmonics=(1, 0.4, 0.15))), (0, 0.5, hiss(900, 250, seconds)))


def rubble():
    chips = [(0.04, 620), (0.09, 910), (0.13, 480), (0.2, 1150), (0.25, 740), (0.33, 980)]
    return mix(*[(start, 1 - 2.2 * start, wood(hertz, 0.08)) for start, hertz in chips])


def horn(start, end, seconds):
    return slide(start, end, seconds, 1.2, (1, 0.6, 0.45, 0.25, 0.12), vibrato=0.025, attack=0.02)


def fanfare():
    chord = mix((0, 1, run(pluck, "C4 G4 E5 C6", 0.008, 0.8)), (0, 0.9, bell("C6", 0.9)))
    return echo(mix((0, 1, run(pluck, "G4 C5 E5 G5", 0.085, 0.22)), (0.27, 0.8, pluck("E5", 0.15)), (0.42, 0.55, chord)))


# Each with its peak in decibels below full scale: what is heard often is quiet.
EFFECTS = {
    "click": (-10, mix((0, 1, slide(520, 980, 0.06)), (0, 0.3, wood(1500, 0.03)))),
    "coin1": (-9, coin("B5 E6")),
    "coin2": (-9, coin("C6 G6")),
    "coin3": (-9, coin("D6 A6")),
    "sell": (-6, echo(mix((0, 0.7, hiss(2500, 4000, 0.07)), (0, 0.7, wood(420)), (0.09, 0.35, metal(2093, 0.5)),
                          (0.09, 0.6, run(bell, "G5 C6 E6", 0.03, 0.55))))),
    "grab": (-7, mix((0, 1, slide(280, 760, 0.11, 1.5, (1, 0.25))), (0.09, 0.8, slide(560, 1250, 0.14, 3, (1, 0.15))))),
    "spawn": (-6, echo(mix((0, 1, slide(200, 900, 0.12, 2)), (0.08, 0.6, run(marimba, "E5 G5 C6 E6", 0.055))))),
    "block_hit": (-6, mix((0, 1, wood(330, 0.16)), (0, 0.6, thump(190, 0.12)), (0, 0.22, metal(1750, 0.14)))),
    "block_break": (-4, mix((0, 1.2, thump(210, 0.35)), (0, 1, hiss(3200, 500, 0.45)), (0, 0.5, rubble()),
                            (0.1, 0.2, run(bell, "G6 C7", 0.07)))),
    "swing": (-12, hiss(380, 2300, 0.3, decay=1.5, attack=0.2, width=0.4)),
    "step1": (-19, step(210)),
    "step2": (-19, step(245)),
    "step3": (-19, step(185)),
    "jump": (-12, slide(250, 720, 0.19, 2.2, (1, 0.3, 0.12), vibrato=0.05)),
    "land": (-13, thump(200, 0.13)),
    "land_hard": (-7, mix((0, 1, thump(160, 0.3)), (0, 0.4, wood(240)), (0.12, 0.3, thump(220, 0.1)))),
    "climb": (-14, mix((0, 1, wood(440)), (0.11, 0.8, wood(540)), (0, 0.4, hiss(900, 1800, 0.22, 2, 0.08)))),
    "punch": (-4, mix((0, 1, thump(260, 0.18)), (0, 0.9, hiss(2200, 900, 0.07)),
                      (0.04, 0.4, slide(620, 210, 0.36, 3, (1, 0.3), vibrato=0.2)))),
    "steal_success": (-4, fanfare()),
    "lock": (-6, mix((0, 0.5, metal(900, 0.07)), (0.09, 0.7, metal(410, 0.22)), (0.09, 0.9, thump(170, 0.18)),
                     (0.1, 0.35, slide(131, 262, 0.5, 2.5, (1, 0.7, 0.5, 0.3), attack=0.08)))),
    "unlock": (-6, echo(mix((0, 0.5, metal(620, 0.06)), (0.07, 0.5, metal(1050, 0.08)),
                            (0.15, 0.9, run(bell, "G5 D6", 0.1, 0.5))))),
    "merge_success": (-4, echo(mix((0, 0.4, slide(260, 1050, 0.36, -0.5, vibrato=0.06, attack=0.1)),
                                   (0, 0.6, run(marimba, "C5 D5 E5 G5 A5 C6", 0.055, 0.25)),
                                   (0.38, 0.7, run(bell, "C5 E6 G6 C7", 0.025, 0.9))))),
    "merge_fail": (-8, mix((0, 0.9, hiss(1400, 300, 0.25)), (0.05, 0.6, horn(311, 300, 0.2)),
                           (0.28, 0.6, horn(294, 282, 0.2)), (0.51, 0.6, horn(277, 220, 0.55)))),
    "reward": (-5, echo(mix((0, 1, run(bell, "C6 G5 C6 E6 G6", 0.075, 0.55)), (0.3, 0.6, run(marimba, "C5 E5 G5", 0, 0.7))))),
}
