"""What the props of the board themes sound like. All stay well below the match's own sounds."""

import numpy as np

from _synth import (TAU, bell, decay, dum, glide, loop_wav, mix, ney, noise, room, run, swell,
                    times, wav, wood)


def flutter(sound, hertz, depth):
    return sound * (1 + depth * np.sin(TAU * hertz * times(9)[:len(sound)]))


def hum(seconds):
    return sum(np.sin(TAU * 100 * n * times(seconds)) / n for n in range(1, 14))


def generate():
    sounds = {
        "pop":
        mix((0, 1, decay(glide(0.14, 320, 900, 1100), 0.035)), (0, 0.4, wood(700))),
        "boing":
        flutter(decay(glide(0.5, 150, 420, 300, 380, 330, 350), 0.17), 17, 0.4),
        "knock":
        mix((0, 1, wood(240, 0.035)), (0.05, 0.4, wood(310))),
        "kick":
        mix((0, 1, decay(glide(0.2, 190, 80, 60), 0.05)), (0, 0.5, wood(260)),
            (0.6, 0.4, decay(glide(0.2, 160, 70), 0.04))),
        "whistle":
        mix(*((start, 1, flutter(ney(note, seconds), 28, 0.3))
              for start, seconds in ((0, 0.25), (0.28, 0.55)) for note in (86, 90))),
        "chime":
        mix(*run(lambda note: bell(note, 0.14), (84, 88, 91, 96), 0.06)),
        "rustle":
        flutter(swell(noise(0.9, 1800, 6000), 0.25), 13, 0.8),
        "whoosh":
        flutter(swell(noise(2.6, 150, 1400)), 9, 0.3),
        "zap":
        flutter(decay(hum(0.4) + noise(0.4, 1500, 5000), 0.1), 24, 0.9),
        "rumble":
        flutter(swell(noise(4.5, 45, 320), 0.2), 5, 0.35),
        "heartbeat":
        mix((0, 1, dum()), (0.22, 0.7, dum())),
        "wail":
        mix((0, 1, swell(glide(1.8, 300, 470, 430, 260))),
            (0, 0.5, swell(glide(1.8, 318, 490, 460, 270))),
            (0, 0.2, swell(noise(1.8, 400, 1500)))),
    }
    for name, sound in sounds.items():
        yield f"scenery/{name}", wav(room(sound, 0.15, 0.6), -14)
    yield "scenery/buzz", loop_wav(hum(1), 1, -14)
