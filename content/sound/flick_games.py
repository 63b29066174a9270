"""The flick games' table: discs that knock, slide and ring, a whistle, a crowd and the rings'
verdict. Hits are baked at full strength; the game plays each as loud as the hit was."""

import numpy as np

from _synth import bell, chance, decay, glide, mix, modes, noise, qanun, room, run, swell, times, wav, wood


def knock(frequency, brightness, seed=0):
    """A hard disc striking another: a short body and a click."""
    body = modes(frequency, ((1, 1, 0.03), (2.3, 0.5, 0.014), (3.9, 0.25, 0.008)), 0.0003)
    click = decay(noise(0.02, 2500, 9000 * brightness, seed), 0.002, 0.0002)
    return mix((0, 1, body), (0, 0.6, click))


def thud(frequency, seed=0):
    """A disc against the padded rail: low and dull."""
    return mix((0, 1, wood(frequency, 0.035)), (0, 0.5, decay(noise(0.06, 80, 900, seed), 0.012)))


def slide(seconds, seed=0):
    """A disc sliding in over the cloth."""
    return swell(noise(seconds, 300, 2400, seed), 0.3) * 0.6


def whistle():
    t = times(0.55)
    trill = 1 + 0.03 * np.sin(2 * np.pi * 28 * t)
    tone = np.sin(2 * np.pi * np.cumsum(2900 * trill) / 44100)
    breath = noise(0.55, 2000, 6000, "whistle") * 0.25
    envelope = np.minimum(t / 0.02, 1) * np.minimum((0.55 - t) / 0.06, 1)
    return (tone + breath) * envelope


def crowd(seconds, swell_at=0.35, seed=0):
    """Many voices rising at once."""
    rng = chance("crowd", seed)
    voices = [(rng.uniform(0, 0.2), rng.uniform(0.3, 0.7),
               swell(glide(seconds, f, f * rng.uniform(1.05, 1.3)) * 0.4, swell_at))
              for f in rng.uniform(260, 620, 24)]
    hiss = swell(noise(seconds, 400, 3000, ("crowd", seed)), swell_at)
    return mix(*voices, (0, 1.2, hiss))


def generate():
    for i in range(2):
        yield f"minigames/flick/striker_puck_{i + 1}", wav(knock(880 + 140 * i, 1, i), -2)
        yield f"minigames/flick/striker_wall_{i + 1}", wav(thud(150 + 30 * i, i), -2)
        yield f"minigames/flick/puck_wall_{i + 1}", wav(thud(190 + 25 * i, i + 2), -3)
        yield f"minigames/flick/striker_enter_{i + 1}", wav(slide(0.25, i), -8)
        yield f"minigames/flick/puck_enter_{i + 1}", wav(slide(0.22, i + 2), -9)
    yield "minigames/flick/puck_puck_1", wav(knock(1100, 0.8, 5), -3)
    yield "minigames/moonshot/ring_score", wav(room(mix(*run(bell, (81, 86), 0.06))), -8)
    yield "minigames/moonshot/ring_fail", wav(mix((0, 1, wood(140, 0.05)), (0.06, 0.6, wood(110))),
                                              -9)
    yield "minigames/football/whistle", wav(whistle(), -8)
    yield "minigames/football/goal", wav(room(mix((0, 1, crowd(1.6, 0.25)),
                                                  *run(qanun, (69, 74, 78, 81), 0.08, 0, 0.5))),
                                         -5)
    yield "minigames/football/cheer", wav(crowd(0.9, 0.4, 1), -10)
    yield "minigames/football/end", wav(mix((0, 1, whistle()), (0.65, 1, whistle()),
                                            (1.3, 1.2, whistle())), -7)
    yield "minigames/football/bumper", wav(mix((0, 1, knock(620, 1.2, 9)),
                                               (0, 0.5, bell(93, 0.08))), -3)
