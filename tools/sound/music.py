"""The music: tunes over chords, and a small band that plays them in a loop."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from instruments import bass, bell, brass, hiss, knock, marimba, piano, pluck, strings, thump, vibes
from synth import Track

LOUDNESS = -26
BEATS_PER_BAR = 4

# Each chord's bass notes (root, fifth) and its voicing.
CHORDS = {
    "C": ("C2 G2", "G3 C4 E4"),
    "C6": ("C2 G2", "E3 A3 C4 G4"),
    "Cmaj7": ("C2 G2", "E3 G3 B3 D4"),
    "C7": ("C2 G2", "E3 Bb3 D4 G4"),
    "Dm": ("D2 A2", "A3 D4 F4"),
    "Dm7": ("D2 A2", "F3 A3 C4 E4"),
    "D7": ("D2 A2", "F#3 A3 C4 E4"),
    "Em7": ("E2 B2", "G3 B3 D4 E4"),
    "E7": ("E2 B2", "G#3 B3 D4 E4"),
    "F": ("F2 C2", "A3 C4 F4"),
    "Fmaj7": ("F2 C2", "F3 A3 C4 E4"),
    "Fm6": ("F2 C2", "F3 Ab3 C4 D4"),
    "G": ("G2 D2", "G3 B3 D4"),
    "G7": ("G2 D2", "F3 A3 B3 E4"),
    "Am": ("A2 E2", "A3 C4 E4"),
    "Am7": ("A2 E2", "G3 A3 C4 E4"),
    "A7": ("A2 E2", "G3 A3 C#4 E4"),
}


class Stage:
    """Turns beats into seconds, with swing and a player's uneven touch."""

    def __init__(self, tempo, bars, swing):
        self.beat = 60 / tempo
        self.swing = swing
        self.track = Track(bars * BEATS_PER_BAR * self.beat, loop=True)
        self.random = np.random.default_rng(tempo)

    def hit(self, beat, signal, level, pan=0.0):
        late = self.swing * (beat % 1 == 0.5) * self.beat + self.random.uniform(0, 0.008)
        self.track.add(beat * self.beat + late, signal, level * self.random.uniform(0.85, 1), pan)

    def play(self, beat, instrument, notes, beats, level, pan=0.0):
        for note in notes:
            self.hit(beat, instrument(note, beats * self.beat), level, pan)


def lounge(stage, bar, low, chord):
    for beat, note, beats in ((0, low[0], 1.4), (1.5, low[0], 0.45), (2, low[1], 1.4), (3.5, low[1], 0.45)):
        stage.play(bar + beat, bass, [note], beats, 0.42)
    for beat, beats in ((0, 1.2), (1.5, 0.8), (3, 0.7)):
        stage.play(bar + beat, piano, chord, beats, 0.12, -0.35)
    for eighth in range(8):
        stage.hit(bar + eighth / 2, hiss(0.1, 4500, 9000, 0.015), 0.06 + 0.04 * (eighth % 2), 0.5)
    for beat in (1, 2.5):
        stage.hit(bar + beat, knock(880), 0.06, -0.5)


def chase(stage, bar, low, chord):
    stage.play(bar, strings, chord, 4, 0.11, -0.2)
    for eighth in range(8):
        stage.play(bar + eighth / 2, bass, [low[eighth == 7]], 0.45, 0.34)
        stage.play(bar + eighth / 2, pluck, [chord[eighth % 3]], 0.5, 0.17, -0.5)
        stage.hit(bar + eighth / 2, hiss(0.07, 5500, 10000), 0.06 + 0.08 * (eighth % 2), 0.5)
    for beat in (0, 2):
        stage.hit(bar + beat, thump(58), 0.4)
        stage.hit(bar + beat + 1, hiss(0.16, 900, 5000), 0.2)


def two_step(stage, bar, low, chord, instrument):
    for beat, note in zip((0, 2), low):
        stage.play(bar + beat, bass, [note], 1.5, 0.45)
        stage.play(bar + beat + 1, instrument, chord, 0.5, 0.14, -0.35)


def sleigh(stage, bar, low, chord):
    two_step(stage, bar, low, chord, pluck)
    stage.play(bar, strings, chord, 4, 0.11)
    for eighth in range(8):
        stage.hit(bar + eighth / 2, hiss(0.2, 6000, 9000, 0.012), 0.13 - 0.06 * (eighth % 2), 0.5)


def ballroom(stage, bar, low, chord):
    two_step(stage, bar, low, chord, piano)
    for beat in (0, 1, 1.5, 2, 3, 3.5):
        stage.hit(bar + beat, hiss(0.3, 5000, 10000), 0.09, 0.5)


def tiptoe(stage, bar, low, chord):
    two_step(stage, bar, low, chord, pluck)
    stage.play(bar, strings, chord[:2], 4, 0.09)
    for beat, frequency in ((1, 700), (3, 700), (3.5, 940)):
        stage.hit(bar + beat, knock(frequency), 0.1, 0.5)


@dataclass(frozen=True)
class Piece:
    """`tune` gives each bar as eight quavers: a note, "-" to hold it or "." to rest."""

    tempo: int
    swing: float
    backing: Callable
    leads: tuple  # The instrument and level of each verse.
    chords: str
    tune: str
    loop = True

    def render(self):
        chords = self.chords.split()
        quavers = self.tune.replace("|", " ").split()
        if len(quavers) != 2 * BEATS_PER_BAR * len(chords):
            raise ValueError("the tune and its chords differ in length")
        stage = Stage(self.tempo, len(chords) * len(self.leads), self.swing)
        for verse, (lead, level) in enumerate(self.leads):
            start = verse * len(chords) * BEATS_PER_BAR
            for bar, name in enumerate(chords):
                self.backing(stage, start + bar * BEATS_PER_BAR, *(notes.split() for notes in CHORDS[name]))
            for beat, note, beats in notes_of(quavers):
                stage.play(start + beat, lead, [note], beats, level, 0.25)
        stage.track.reverb(0.3, 1.8)
        return stage.track.mastered(LOUDNESS)


def notes_of(quavers):
    """Yields (beat, note, length in beats)."""
    starts = [index for index, quaver in enumerate(quavers) if quaver != "-"]
    for start, end in zip(starts, starts[1:] + [len(quavers)]):
        if quavers[start] != ".":
            yield start / 2, quavers[start], (end - start) / 2


def chime(note, seconds):
    return bell(note, seconds + 1)


def bones(note, seconds):
    return marimba(note, min(seconds + 0.3, 0.9))


MUSIC = {
    "ambient01": Piece(
        104, 0, lounge, ((vibes, 0.26), (piano, 0.2)),
        "Cmaj7 Am7 Dm7 G7 Em7 A7 Dm7 G7 Fmaj7 Fm6 Em7 Am7 D7 G7 C6 G7",
        """E5 - - G5 - - D5 - | C5 - - - . . A4 C5 | F5 - - A5 - - E5 - | D5 - - - . . . . |
           G5 - - B5 - - G5 E5 | C#5 - - E5 - - . . | F5 - E5 D5 - A4 - C5 | B4 - - - . . . . |
           . A4 C5 E5 - - A5 - | Ab5 - - F5 - D5 - - | G5 - - E5 - B4 D5 - | C5 - - - . . . . |
           . A4 D5 F#5 - - E5 - | F5 - - D5 - B4 D5 - | C5 - - - - - . . | . . . . . G4 A4 D5"""),
    "ambient_tournament": Piece(
        128, 0, chase, ((bones, 0.34), (brass, 0.2)),
        "Am Am F G Am Am Dm E7 F G C Am Dm F G E7",
        """A4 - . A4 C5 - E5 - | . . D5 C5 B4 - C5 - | A4 - - - . . C5 A4 | B4 - - D5 - - . . |
           A4 - . A4 C5 - E5 - | . . G5 E5 D5 - E5 - | F5 - - E5 - - D5 - | E5 - - - . . . . |
           F5 - . C5 F5 - A5 - | G5 - - D5 - - . . | E5 - . C5 E5 - G5 - | E5 - - C5 - - . . |
           D5 - . A4 D5 - F5 - | C5 - - F5 - - A5 - | G5 - - D5 - - B4 - | G#4 - - B4 - - . ."""),
    "ambient_event2": Piece(
        112, 0.1, sleigh, ((chime, 0.3),),
        "C Am F G C C7 F G F Fm6 C A7 Dm G C G",
        """G5 - E5 G5 C6 - G5 - | A5 - E5 - - - . . | F5 - A5 C6 A5 - F5 - | G5 - D5 - - - . . |
           G5 - E5 G5 C6 - D6 - | E6 - C6 - Bb5 - . . | A5 - C6 A5 F5 - A5 - | G5 - - - - - . . |
           A5 - - C6 A5 - F5 - | Ab5 - - C6 Ab5 - F5 - | E5 - G5 - C6 - G5 - | A5 - - - E5 - . . |
           F5 - A5 - D6 - C6 - | B5 - G5 - A5 - B5 - | C6 - - - - - . . | . . . . D5 - F5 -"""),
    "ambient_event3": Piece(
        120, 0.16, ballroom, ((brass, 0.24),),
        "C6 A7 Dm7 G7 C6 C7 Fmaj7 Fm6 Em7 A7 D7 D7 Dm7 G7 C6 G7",
        """. G4 A4 C5 E5 - . G5 | - - E5 - C#5 - . . | . A4 C5 D5 F5 - . A5 | - - G5 - D5 - . . |
           . G4 A4 C5 E5 - . G5 | - - E5 G5 Bb5 - . . | A5 - . F5 - - C5 - | D5 - . F5 - - . . |
           G5 - E5 D5 - B4 . . | C#5 - E5 G5 - - . . | F#5 - E5 D5 - A4 . . | C5 - D5 F#5 - - . . |
           F5 - A5 F5 D5 - C5 - | B4 - D5 G5 - - E5 - | C5 - - - . . . . | . . . . . . . ."""),
    "ambient_event13": Piece(
        100, 0.12, tiptoe, ((bones, 0.4),),
        "Am Am Dm E7 Am F E7 E7 Dm Dm Am Am F E7 Am E7",
        """A4 . C5 . E5 D#5 E5 . | A5 - E5 . C5 . . . | D5 . F5 . A5 G#5 A5 . | G#5 - E5 . B4 . . . |
           A4 . C5 . E5 D#5 E5 . | F5 - C5 . A4 . C5 . | B4 . E5 . D5 C5 B4 . | G#4 - - - . . . . |
           F5 E5 D5 . A5 . F5 . | D5 - - - . . . . | E5 D5 C5 . A5 . E5 . | C5 - - - . . . . |
           A4 . C5 . F5 . A5 . | G#5 . E5 . D5 . B4 . | A4 - - - . . . . | . . E4 . F#4 . G#4 ."""),
}
