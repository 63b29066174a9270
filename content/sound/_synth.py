"""Instruments, and the tools to mix them. A sound is a numpy array of mono samples at RATE."""

import io
import wave
import zlib

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def chance(*seed):
    """A random generator that always answers the same for the same seed, so bakes repeat."""
    return np.random.default_rng(zlib.crc32(repr(seed).encode()))


def pitch(note):
    """The frequency of a MIDI note number; halves are the quarter tones of the maqams."""
    return 440 * 2**((note - 69) / 12)


def unit(sound):
    return sound / np.abs(sound).max()


def decay(sound, life, attack=0.002):
    """Strikes `sound`: it rises over `attack` seconds, and falls to a third in each `life`."""
    t = np.arange(len(sound)) / RATE
    return release(sound * np.minimum(t / attack, 1) * np.exp(-t / life))


def release(sound, seconds=0.015):
    left = np.arange(len(sound))[::-1] / RATE
    return sound * np.minimum(left / seconds, 1)


def swell(sound, peak=0.5):
    """Fades in until the fraction `peak` of its length, then out."""
    return sound * np.interp(np.linspace(0, 1, len(sound)), (0, peak, 1), (0, 1, 0))**2


def band(sound, low, high):
    frequency = np.fft.rfftfreq(len(sound), 1 / RATE) + 1
    response = 1 / np.sqrt((1 + (low / frequency)**4) * (1 + (frequency / high)**4))
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def noise(seconds, low, high, seed=0):
    return unit(band(chance(low, high, seed).standard_normal(int(seconds * RATE)), low, high))


def glide(seconds, *frequencies):
    """A sine that slides through `frequencies`."""
    t = times(seconds)
    path = np.exp(np.interp(t, np.linspace(0, seconds, len(frequencies)), np.log(frequencies)))
    return np.sin(TAU * np.cumsum(path) / RATE)


def modes(frequency, partials, attack=0.001):
    """A struck body, from its (frequency ratio, loudness, life) partials."""
    t = times(6 * max(life for _, _, life in partials))
    return unit(
        sum(loudness * decay(np.sin(TAU * frequency * ratio * t), life, attack)
            for ratio, loudness, life in partials if frequency * ratio < RATE * 0.4))


def mix(*layers):
    """Adds up (start in seconds, loudness, sound) layers."""
    starts = [int(start * RATE) for start, _, _ in layers]
    out = np.zeros(max(start + len(layer[2]) for start, layer in zip(starts, layers)))
    for start, (_, loudness, sound) in zip(starts, layers):
        out[start:start + len(sound)] += loudness * sound
    return out


def run(instrument, notes, gap, start=0.0, loudness=1.0):
    """Layers for `mix`: the notes one after another."""
    return [(start + i * gap, loudness, instrument(note)) for i, note in enumerate(notes)]


def room(sound, wet=0.2, seconds=0.9):
    """The echo of a room with rugs and cushions."""
    echo = decay(noise(seconds, 200, 3500, "room"), seconds / 6, 0.015)
    echo /= np.sqrt(np.sum(echo**2))
    length = len(sound) + len(echo)
    size = 1 << length.bit_length()
    tail = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echo, size))[:length]
    return mix((0, 1, sound), (0, wet, tail))


def wood(frequency, life=0.02):
    body = modes(frequency, ((1, 1, life), (1.58, 0.45, life * 0.7), (2.61, 0.3, life * 0.45),
                             (4.2, 0.12, life * 0.3)), 0.0005)
    return mix((0, 1, body), (0, 0.3, decay(noise(0.03, 900, 4500), 0.003, 0.0003)))


def glass(frequency):
    return modes(frequency, ((1, 1, 0.012), (1.47, 0.6, 0.009), (2.33, 0.35, 0.006)), 0.0003)


def bell(note, life=0.25):
    return modes(pitch(note), ((1, 1, life), (1.003, 0.3, life), (2, 0.2, life * 0.6),
                               (2.76, 0.18, life * 0.35), (5.4, 0.06, life * 0.15)), 0.002)


def clink(frequency):
    return modes(frequency,
                 ((1, 1, 0.07), (1.41, 0.6, 0.055), (2.09, 0.45, 0.04), (2.9, 0.2, 0.02)))


def string(note, life, brightness, plucked_at, courses):
    """A course of strings: high partials die first, and the slight detuning makes it shimmer."""
    frequency, t = pitch(note), times(life * 4.5)
    out = np.zeros(len(t))
    for n in range(1, min(22, int(7000 / frequency)) + 1):
        hertz = frequency * n
        body = 1 + 0.9 * np.exp(-((hertz - 330) / 180)**2) + 0.5 * np.exp(-(
            (hertz - 1150) / 400)**2)
        loudness = body * abs(np.sin(np.pi * n * plucked_at)) / n / (1 + (hertz / brightness)**2)
        partial_life = life / (1 + 0.16 * (n - 1) + (hertz / brightness)**2)
        ringing = t[:int(partial_life * 9 * RATE)]
        strings = sum(
            np.sin(TAU * hertz * (1 + detune) * ringing + n * i)
            for i, detune in enumerate(courses))
        out[:len(ringing)] += loudness * strings * np.exp(-ringing / partial_life)
    pick = decay(noise(0.03, 800, brightness * 1.5, note), 0.004)
    return mix((0, 1, release(decay(unit(out), 99), 0.2 * life)), (0, 0.1, pick))


def oud(note):
    return string(note, 0.42, 2200, 0.14, (-0.0012, 0.0012))


def qanun(note):
    return string(note, 0.55, 4200, 0.09, (-0.0009, 0, 0.0011))


def ney(note, seconds):
    """A reed flute: mostly breath and fundamental, with a vibrato that comes late."""
    t, frequency = times(seconds), pitch(note)
    bend = 1 + 0.006 * np.sin(TAU * 5.2 * t) * np.minimum(t / 0.8, 1) - 0.02 * np.exp(-t / 0.06)
    phase = TAU * np.cumsum(frequency * bend) / RATE
    tone = np.sin(phase) + 0.3 * np.sin(2 * phase) + 0.14 * np.sin(3 * phase)
    breath = noise(seconds, frequency * 1.5, frequency * 5, note)
    return release(decay(unit(tone + 0.35 * breath), 5, 0.12), 0.2)


def dum():
    """The frame drum, struck in the middle."""
    return unit(
        mix((0, 1, decay(glide(0.5, 118, 84, 80, 78, 77), 0.12, 0.003)),
            (0, 0.45, modes(84, ((1.59, 1, 0.07), (2.3, 0.7, 0.05), (3.6, 0.4, 0.03)))),
            (0, 0.15, decay(noise(0.1, 200, 1200), 0.015))))


def tak(seed=0):
    """The frame drum, struck at the rim."""
    return unit(
        mix((0, 0.7, modes(410, ((1, 1, 0.03), (1.6, 0.7, 0.025), (2.4, 0.5, 0.015)))),
            (0, 0.8, decay(noise(0.12, 900, 4500, seed), 0.016, 0.001))))


def jingle(seed=0):
    return decay(noise(0.25, 5500, 9000, seed), 0.045, 0.004)


def encode(samples):
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, 0, "NONE", ""))
        writer.writeframes(np.round(samples * 32767).astype("<i2").tobytes())
    return file.getvalue()


def wav(sound, peak_db=-6):
    """What a generator yields for an effect: levelled, and trimmed of its inaudible tail."""
    sound = unit(sound)
    end = np.flatnonzero(np.abs(sound) > 0.002)[-1]
    return encode(release(sound[:end + 1], 0.005) * 10**(peak_db / 20))


def loop_wav(sound, seconds, rms_db=-26):
    """What a generator yields for a loop: whatever rings past its end wraps round to its start."""
    length = int(seconds * RATE)
    looped = np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)
    levelled = looped * 10**(rms_db / 20) / np.sqrt(np.mean(looped**2))
    return encode(0.85 * np.tanh(levelled / 0.85))
