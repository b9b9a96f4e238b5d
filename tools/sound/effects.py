"""The sound effects. All are in C major, like the music, so that they agree when they overlap."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

import numpy as np

from instruments import bass, bell, brass, coin, hiss, knock, marimba, piano, strings, thump, whoosh
from synth import Track

# The moment at which a pile of coins bursts open on screen.
OPENING = 1.4


@dataclass(frozen=True)
class Effect:
    compose: Callable
    seconds: float
    loudness: float
    reverb: float = 0.25
    loop: bool = False

    def render(self):
        track = Track(self.seconds, self.loop)
        self.compose(track)
        track.reverb(self.reverb, min(self.seconds, 1.2))
        return track.mastered(self.loudness)


def run(track, at, instrument, notes, step=0.0, seconds=0.8, level=1.0):
    """Plays the notes from left to right, `step` apart; with no step they are a chord."""
    notes = notes.split()
    for index, note in enumerate(notes):
        pan = 0.7 * (index + 0.5) / len(notes) - 0.35
        track.add(at + index * step, instrument(note, seconds), level, pan)


def sparkle(track, at, level=0.2):
    run(track, at, bell, "C6 E6 G6 A6 C7 D7 E7 G7", 0.045, 0.5, level)


def shower(track, at, seconds, count, level=0.3):
    """Falling coins, thick at first and thinning out."""
    random = np.random.default_rng(count)
    for progress in np.linspace(0, 1, count) ** 1.5:
        track.add(at + progress * seconds + random.uniform(0, 0.03), coin(random.uniform(1900, 3400)),
                  level * random.uniform(0.5, 1) * (1 - 0.6 * progress), random.uniform(-0.7, 0.7))


def flourish(track, at, seconds):
    """The full band's closing chord."""
    run(track, at, brass, "C4 G4 C5 E5", 0, seconds, 0.45)
    track.add(at, bass("C2", seconds + 0.3), 0.6)
    track.add(at, thump(65, 0.5), 0.6)
    track.add(at, hiss(1.3, 4000, 10000, 0.01), 0.25)
    sparkle(track, at + 0.05)


def button(track):
    track.add(0, marimba("G5", 0.1))
    track.add(0, knock(420), 0.6)


def card(track):
    track.add(0, hiss(0.08, 1200, 5000, 0.014))
    track.add(0.028, knock(260, 0.08), 0.45)


def bet_step(track):
    track.add(0, marimba("E5", 0.2))
    track.add(0, bell("E6", 0.15), 0.2)


def bet_top(track):
    run(track, 0, marimba, "G5 C6", 0.055, 0.35)
    track.add(0.055, bell("G6", 0.45), 0.25)


def hand_won(track):
    run(track, 0, bell, "G5 C6", 0.06, 0.45)


def small_win(track):
    run(track, 0, marimba, "C5 E5 G5", 0.08, 0.4)
    run(track, 0.24, bell, "E5 C6", 0, 0.8, 0.6)


def medium_win(track):
    run(track, 0, marimba, "G4 C5 E5 G5 E5 G5", 0.08, 0.4)
    run(track, 0.48, bell, "E5 G5 C6", 0.015, 1.2, 0.55)
    run(track, 0.48, piano, "C3 G3 E4", 0, 0.9, 0.3)
    sparkle(track, 0.55, 0.15)


def big_win(track):
    run(track, 0, brass, "G4 C5 E5", 0.11, 0.08, 0.7)
    run(track, 0, bell, "G5 C6 E6", 0.11, 0.4, 0.25)
    for at, chord in ((0.33, "F3 A4 C5 F5"), (0.66, "G3 B4 D5 G5")):
        run(track, at, brass, chord, 0, 0.22, 0.4)
        track.add(at, thump(87), 0.4)
    flourish(track, 0.99, 0.8)
    run(track, 0.99, brass, "G5 C6", 0, 0.8, 0.25)
    shower(track, 1.05, 1.2, 22, 0.22)


def celebration(track):
    """Four bars that go round for as long as the top prize is being counted."""
    bars = (("C2", "E4 G4 C5", "C5 E5 G5 C6 G5 C6 E6 C6"), ("F2", "F4 A4 C5", "C5 F5 A5 C6 A5 C6 F6 C6"),
            ("A2", "E4 A4 C5", "C5 E5 A5 C6 A5 C6 E6 C6"), ("G2", "D4 G4 B4", "D5 G5 B5 D6 B5 G5 F5 D5"))
    for bar, (root, chord, tune) in enumerate(bars):
        at = bar * 1.0
        run(track, at, marimba, tune, 0.125, 0.4, 0.55)
        run(track, at, bell, tune, 0.125, 0.4, 0.2)
        run(track, at, brass, chord, 0, 0.25, 0.35)
        run(track, at + 0.375, brass, chord, 0, 0.45, 0.3)
        for beat in (at, at + 0.5):
            track.add(beat, bass(root, 0.45), 0.55)
            track.add(beat + 0.25, hiss(0.12, 4000, 9000), 0.25)
        shower(track, at, 0.95, 9 + bar, 0.16)


def doubled(track):
    run(track, 0, bell, "C5 G5 C6 D5 A5 D6 E5 G5 C6", 0.055, 0.45, 0.6)
    run(track, 0.5, brass, "G4 C5 E5", 0, 0.4, 0.4)
    run(track, 0.5, bell, "C6 E6", 0, 1.1, 0.5)


def lost(track):
    run(track, 0, piano, "G4 Eb4", 0.17, 0.14)
    run(track, 0.34, piano, "C3 C4", 0, 0.5, 0.7)


def coin_hit(track):
    track.add(0, coin(2093))


def coin_explosion(track):
    track.add(0, thump(110), 0.6)
    track.add(0, hiss(0.35, 1200, 6000, 0.01), 0.3)
    shower(track, 0.02, 1.0, 40, 0.4)


def pile(track, weight, rattle, coins):
    """A container lands, shakes ever harder with the noise `rattle`, and bursts open."""
    track.add(0, whoosh(0.3), 0.35)
    track.add(0.22, thump(weight, 0.35), 0.8)
    shower(track, 0.24, 0.15, 4, 0.15)
    for index, at in enumerate(np.linspace(0.6, OPENING - 0.1, 8)):
        track.add(at, rattle(index), 0.2 + 0.04 * index, 0.3 * (-1) ** index)
    track.add(OPENING, thump(weight * 1.5), 0.5)
    run(track, OPENING, bell, "C5 G5 C6 E6", 0.03, 1.1, 0.4)
    shower(track, OPENING, 0.7, coins)


def tumbler(index):
    return knock(1250 + 180 * (index % 2), 0.05)


def ribbon(index):
    return marimba("C5 D5 E5 G5 A5 C6 D6 E6".split()[index], 0.2)


def wheel_click(track):
    track.add(0, knock(1050, 0.05))
    track.add(0, knock(390), 0.6)


def counting(track):
    run(track, 0, marimba, "C6 G5 E6 G5 " * 4, 0.0625, 0.12)


def counted(track):
    track.add(0, knock(600), 0.5)
    run(track, 0.03, bell, "G5 C6 E6", 0.025, 0.9, 0.6)
    shower(track, 0.03, 0.2, 5)


def stamp(track):
    track.add(0, thump(105, 0.22))
    track.add(0, knock(330, 0.12), 0.8)
    track.add(0, hiss(0.09, 600, 3000), 0.5)
    track.add(0.19, knock(520), 0.18)


def avatar_unlocked(track):
    run(track, 0, bell, "F4 A4 C5 F5 G4 B4 D5 G5", 0.06, 0.5, 0.5)
    run(track, 0.4, strings, "C4 G4 E5", 0, 0.9, 0.4)
    run(track, 0.5, bell, "E5 G5 C6", 0.02, 1.4, 0.5)
    sparkle(track, 0.6)


def sale(track):
    track.add(0, whoosh(0.45))
    run(track, 0.33, bell, "G5 G6", 0.09, 0.55, 0.3)


def safe_open(track):
    for index in range(5):
        track.add(index * 0.07, tumbler(index), 0.45)
    track.add(0.42, thump(75, 0.4), 0.8)
    track.add(0.42, knock(310, 0.3), 0.5)
    track.add(0.45, whoosh(0.6), 0.3)
    sparkle(track, 0.75, 0.25)


def unlock(track):
    track.add(0, tumbler(0), 0.7)
    track.add(0.09, knock(720, 0.12))
    run(track, 0.16, bell, "E5 G5 C6", 0.05, 0.6, 0.45)


def good_luck(track):
    run(track, 0, bell, "G5 A5 C6 E6 D6 G6", 0.09, 0.9, 0.6)
    run(track, 0, strings, "C4 G4 E5", 0, 0.7, 0.25)


def heartbeat(track):
    for at, frequency, level in ((0.03, 72, 1), (0.28, 86, 0.7)):
        track.add(at, thump(frequency), level)
        track.add(at, knock(frequency * 2.5, 0.14), level * 0.4)


def round_start(track):
    run(track, 0, brass, "G4 G4 G4", 0.11, 0.05, 0.8)
    flourish(track, 0.33, 0.45)


def round_end(track):
    run(track, 0, bell, "G5 G5 G5", 0.15, 0.7)
    run(track, 0.3, brass, "G3 D4 B4", 0, 0.4, 0.4)


def round_over(track):
    run(track, 0, brass, "F3 A4 C5", 0, 0.2, 0.4)
    run(track, 0.28, brass, "G3 B4 D5", 0, 0.2, 0.4)
    flourish(track, 0.56, 0.6)


def pile_effect(weight, rattle, coins):
    return Effect(partial(pile, weight=weight, rattle=rattle, coins=coins), 2.8, -18)


# What is heard every hand is quiet; a win is longer and louder the more it pays.
EFFECTS = {
    "button2": Effect(button, 0.14, -27, 0.05),
    "card1": Effect(card, 0.15, -29, 0.05),
    "bet5_1": Effect(bet_step, 0.25, -25, 0.1),
    "bet5_2": Effect(bet_top, 0.6, -22, 0.15),
    "winmultihand": Effect(hand_won, 0.65, -22),
    "win3": Effect(small_win, 1.2, -19.5),
    "win5": Effect(medium_win, 1.9, -17.5),
    "win8": Effect(doubled, 1.8, -17),
    "win7": Effect(big_win, 2.9, -15),
    "win7_loop": Effect(celebration, 4, -15, loop=True),
    "lose": Effect(lost, 1.2, -21),
    "coin_hit": Effect(coin_hit, 0.3, -28, 0.1),
    "coinExplosion": Effect(coin_explosion, 1.5, -19),
    "coinsGift": pile_effect(130, ribbon, 12),
    "coinsBag": pile_effect(100, lambda index: coin(2000 + 370 * (index % 3)), 16),
    "coinsBox": pile_effect(90, lambda index: knock(280 + 25 * index, 0.12), 20),
    "coinsSuitcase": pile_effect(80, lambda index: knock(620 + 210 * (index % 2), 0.09), 24),
    "coinSafe": pile_effect(65, tumbler, 28),
    "coinsSafe": pile_effect(58, tumbler, 36),
    "wheel_click": Effect(wheel_click, 0.09, -29, 0.03),
    "count_loop": Effect(counting, 1, -23, 0.1, loop=True),
    "count_end": Effect(counted, 1.1, -19),
    "stamp": Effect(stamp, 0.5, -22, 0.12),
    "avatar_unlocked": Effect(avatar_unlocked, 2.2, -17, 0.35),
    "2xWoosh": Effect(sale, 1.1, -21),
    "safeOpen": Effect(safe_open, 1.8, -20),
    "unlock": Effect(unlock, 1.0, -20),
    "good_luck": Effect(good_luck, 1.6, -19),
    "heartbeat_single": Effect(heartbeat, 0.9, -22, 0.05, loop=True),
    "tournament_round_start": Effect(round_start, 1.6, -17),
    "tournament_round_end": Effect(round_end, 1.3, -18),
    "tournament_round_over": Effect(round_over, 2.0, -18),
}
