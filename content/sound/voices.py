"""The characters' wordless voices: a buzzing throat shaped into vowels."""

import numpy as np

from _synth import RATE, TAU, decay, mix, noise, release, room, times, unit, wav

# The first three formants of a grown man, in hertz.
VOWELS = {
    "a": (760, 1200, 2500),
    "e": (500, 1850, 2550),
    "i": (310, 2250, 2950),
    "o": (480, 830, 2450),
    "u": (330, 750, 2300)
}

# Pitch in hertz, how much smaller the throat is, pace, trembling, and the vowel of its laugh.
VOICES = {
    "male": (135, 1.0, 1.0, 0.008, "a"),
    "girl": (255, 1.18, 1.1, 0.008, "e"),
    "gulfmale": (112, 0.96, 0.92, 0.008, "a"),
    "gulffemale": (215, 1.14, 1.0, 0.01, "a"),
    "oldman": (122, 0.97, 0.8, 0.04, "e"),
    "grandma": (200, 1.1, 0.82, 0.045, "o"),
    "littleboy": (300, 1.28, 1.2, 0.008, "a"),
    "littlegirl": (370, 1.36, 1.28, 0.01, "i"),
    "pirate": (96, 0.92, 0.86, 0.03, "a"),
    "robot": (165, 1.05, 1.1, 0, "i"),
    "genie": (82, 0.86, 0.74, 0.012, "o"),
    "arabianman": (104, 0.94, 0.95, 0.012, "e"),
    "arabianwoman": (232, 1.16, 1.05, 0.02, "i"),
    "candyboy": (335, 1.32, 1.35, 0.012, "e"),
    "candygirl": (420, 1.42, 1.4, 0.018, "i")
}


def syllable(voice, vowels, seconds, melody, growl=0.0):
    """Slides through `vowels`, and through the pitches of `melody`, as shares of the voice's."""
    hertz, throat, pace, tremble, _ = voice
    t = times(seconds / pace)

    def along(values):
        return np.interp(t, np.linspace(0, t[-1], len(values)), values)

    tune = along(melody) if tremble else np.round(along(melody)
                                                  * 5) / 5  # A machine sings in steps.
    frequency = hertz * tune * (1 + tremble * np.sin(TAU * 6.5 * t))
    phase = TAU * np.cumsum(frequency) / RATE
    formants = [along([VOWELS[vowel][i] for vowel in vowels]) * throat for i in range(3)]
    sound = sum(
        np.sin(n * phase) / n**0.8
        * sum(loudness / (1 + ((n * frequency - centre) / (70 + centre * 0.05))**2)
              for centre, loudness in zip(formants, (1, 0.7, 0.3)))
        for n in range(1, int(3800 / hertz)))
    sound = unit(sound) * (1 + growl * np.sin(TAU * 31 * t))
    breath = decay(noise(seconds / pace, 900 * throat, 2600 * throat), 0.03, 0.01)
    return release(decay(sound, seconds * 1.5, 0.03) + 0.2 * breath, 0.06)


def happy(voice):
    pace, vowel = voice[2], voice[4]
    laughs = [(0.16 * i / pace, 1 - i * 0.08,
               syllable(voice, vowel, 0.12, (top, top * 1.05, top * 0.9)))
              for i, top in enumerate((1.5, 1.62, 1.5, 1.38, 1.26))]
    return mix(*laughs,
               (0.86 / pace, 0.8, syllable(voice, "i" + vowel + "i", 0.42, (1.2, 1.75, 1.55))))


def sad(voice):
    pace = voice[2]
    sobs = [((0.85 + 0.22 * i) / pace, 0.55 - i * 0.1, syllable(voice, "ou", 0.15, (1.2, 0.95)))
            for i in range(3)]
    return mix((0, 1, syllable(voice, "uaaou", 0.75, (1.3, 1.5, 1.3, 1.1, 0.95))), *sobs)


def angry(voice):
    pace = voice[2]
    return mix((0, 0.7, syllable(voice, "uo", 0.5, (0.75, 0.8, 0.95), 0.9)),
               (0.52 / pace, 1, syllable(voice, "eaa", 0.5, (1.1, 1.45, 1.35, 0.85), 0.55)))


def generate():
    for name, voice in VOICES.items():
        for mood in (happy, sad, angry):
            yield f"voice/{name}_{mood.__name__}", wav(room(mood(voice), 0.12, 0.4), -9)
