"""The band and the props. Pitched instruments take a note's name and a length in seconds."""

import numpy as np

from synth import RATE, TAU, faded, hertz, noise, struck, times


def bell(note, seconds=1.0):
    decay = seconds / 3.5
    return struck(hertz(note), seconds,
                  [(1, 1, decay), (2, 0.28, decay / 2), (3, 0.08, decay / 3), (4.02, 0.1, decay / 6)])


def marimba(note, seconds=0.45):
    return struck(hertz(note), seconds, [(1, 1, seconds / 4), (4, 0.25, 0.03), (9.9, 0.04, 0.01)])


def vibes(note, seconds):
    seconds += 0.6
    tone = struck(hertz(note), seconds, [(1, 1, 0.9), (4, 0.14, 0.16), (10, 0.015, 0.04)], 0.005)
    return tone * (1 - 0.16 * np.sin(TAU * 4.6 * times(seconds)))


def piano(note, seconds):
    """An electric piano: bright as the tine is hit, mellow as it rings."""
    t = times(seconds + 0.15)
    phase = TAU * hertz(note) * t
    tone = np.sin(phase + (0.35 + 1.1 * np.exp(-t / 0.25)) * np.sin(phase))
    return faded(tone * np.exp(-t / 1.1), 0.006, 0.15)


def pluck(note, seconds):
    return struck(hertz(note), seconds + 0.15, [(n, n ** -1.5, 0.3 / n) for n in range(1, 9)])


def bass(note, seconds):
    # Strong overtones carry the line on a phone's speaker, which drops the fundamental.
    return struck(hertz(note), seconds,
                  [(1, 1, 0.6), (2, 0.6, 0.35), (3, 0.3, 0.2), (4, 0.14, 0.12), (5, 0.06, 0.08)], 0.008)


def brass(note, seconds):
    """Two players a shade apart, whose tone opens as they lean into the note."""
    t = times(seconds + 0.1)
    brightness = 1.3 + 2.6 * (1 - np.exp(-t / 0.04)) * np.exp(-t / 1.2)
    vibrato = 0.00011 * np.minimum(t / 0.5, 1) * np.sin(TAU * 5.4 * t)
    tone = sum(level * np.sin(TAU * hertz(note) * detune * n * (t + vibrato)) * np.exp(-n / brightness) / n ** 0.5
               for detune, level in ((1, 1), (1.003, 0.45)) for n in range(1, 11))
    return faded(tone * 0.7, 0.025, 0.12)


def strings(note, seconds):
    t = times(seconds + 0.4)
    tone = sum(np.sin(TAU * hertz(note) * detune * n * t + n * voice) / n ** 1.8
               for voice, detune in enumerate((0.997, 1, 1.004)) for n in range(1, 6))
    return faded(tone / 3, 0.3, 0.5)


def thump(frequency=70, seconds=0.25):
    """A drum, a heartbeat or something heavy landing: the pitch falls as it dies."""
    t = times(seconds)
    phase = TAU * np.cumsum(frequency * (1 + 0.9 * np.exp(-t / 0.025))) / RATE
    return faded((np.sin(phase) + 0.3 * np.sin(2 * phase)) * np.exp(-5 * t / seconds), 0.004)


def knock(frequency, seconds=0.07):
    return struck(frequency, seconds, [(1, 1, seconds / 5), (1.58, 0.5, seconds / 8), (2.7, 0.25, seconds / 12)],
                  0.0015)


def hiss(seconds, low, high, attack=0.004):
    """A brush, a shaker, a cymbal or paper, according to its band and length."""
    return faded(noise(seconds, low, high) * np.exp(-4.5 * times(seconds) / seconds), attack, seconds / 4)


def coin(frequency=2350):
    return struck(frequency, 0.3, [(1, 1, 0.06), (1.5, 0.45, 0.045), (2.32, 0.25, 0.025), (3.1, 0.1, 0.012)], 0.0015)


def whoosh(seconds):
    """Air that rises in pitch as it passes."""
    progress = times(seconds) / seconds
    air = sum(noise(seconds, 300 * 1.6 ** step, 420 * 1.6 ** step,
                    step) * np.exp(-((progress - 0.3 - step / 11) / 0.17) ** 2)
              for step in range(6))
    return faded(air * 0.6, seconds / 3, seconds / 5)
