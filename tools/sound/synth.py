"""Signals, a stereo track to place them on, and the measures that set its level."""

import numpy as np

RATE = 44100
TAU = 2 * np.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The frequency of a note such as "C4", "F#5" or "Bb2"."""
    accidental = {"#": 1, "b": -1}.get(note[1], 0)
    midi = 12 * (int(note[-1]) + 1) + SEMITONES[note[0]] + accidental
    return 440 * 2 ** ((midi - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def faded(signal, attack=0.003, release=0.03):
    """Eases both ends to silence, so that no note starts or stops with a click."""
    t = np.arange(signal.shape[-1]) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def filtered(signal, response):
    """Applies `response(frequencies)`. The signal wraps round, so a loop stays seamless."""
    length = signal.shape[-1]
    frequencies = np.maximum(np.fft.rfftfreq(length, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(signal) * response(frequencies), length)


def band(low, high):
    return lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4))


def noise(seconds, low, high, seed=0):
    white = np.random.default_rng(seed).standard_normal(round(seconds * RATE))
    coloured = filtered(white, band(low, high))
    return coloured / (3 * coloured.std())


def struck(frequency, seconds, partials, attack=0.003):
    """A struck body: each partial is (frequency ratio, level, seconds to decay by 1/e)."""
    t = times(seconds)
    tone = sum(level * np.sin(TAU * frequency * ratio * t) * np.exp(-t / decay)
               for ratio, level, decay in partials if frequency * ratio < 14000)
    return faded(tone, attack, seconds / 4)


def peak(samples):
    return 20 * np.log10(np.abs(samples).max())


def loudness(samples):
    """The loudest 400 ms in decibels, weighted as the ear hears: less bass, more presence."""
    heard = filtered(samples, lambda f: band(45, 1e6)(f) * (1 + 0.58 / (1 + (1700 / f) ** 2)))
    window = round(0.4 * RATE)
    energy = np.cumsum(np.pad((heard ** 2).sum(axis=0), window))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


class Track:
    """A stereo canvas. On a loop, whatever rings past the end comes round to the start."""

    def __init__(self, seconds, loop=False):
        self.samples = np.zeros((2, round(seconds * RATE)))
        self.loop = loop

    def add(self, at, signal, level=1.0, pan=0.0):
        length = self.samples.shape[1]
        places = round(at * RATE) + np.arange(len(signal))
        if self.loop:
            places %= length
        inside = places < length
        angle = (pan + 1) * np.pi / 4
        for channel, share in zip(self.samples, (np.cos(angle), np.sin(angle))):
            channel[places[inside]] += signal[inside] * level * share

    def reverb(self, amount, seconds=1.2):
        """Puts the track in a warm room whose echo dies away in `seconds`."""
        length = self.samples.shape[1]
        tail = times(seconds)
        span = length if self.loop else length + len(tail)
        for seed, channel in enumerate(self.samples):
            room = faded(noise(seconds, 250, 4500, seed) * np.exp(-6.9 * tail / seconds), 0.03)
            room /= np.sqrt((room ** 2).sum())
            echo = np.fft.irfft(np.fft.rfft(channel, span) * np.fft.rfft(room, span), span)
            channel += amount * echo[:length]

    def mastered(self, target):
        """The finished samples, at the loudness `target`."""
        samples = filtered(self.samples, band(30, 13000))
        if not self.loop:
            samples = faded(samples, 0.001, samples.shape[1] / RATE / 6)
            # The codec smears an attack backwards: a moment of silence gives that room.
            samples = np.pad(samples, ((0, 0), (round(0.006 * RATE), 0)))
        return samples * gain(target - loudness(samples))
