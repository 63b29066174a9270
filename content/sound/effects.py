"""The sounds of the table, the menus, the rewards and the gifts.

Tuned sounds are built on D, like the music, so that they never clash with it.
"""

import numpy as np

from _synth import (TAU, band, bell, chance, clink, decay, dum, glass, glide, jingle, mix, noise,
                    oud, pitch, qanun, room, run, swell, tak, times, wav, wood)

TURN_SECONDS = 20
RISING = (62, 66, 69, 74, 78, 81, 86)


def swish(seconds, low=900, high=4500, peak=0.6, seed=0):
    return swell(noise(seconds, low, high, seed), peak)


def flick(seed=0):
    return mix((0, 1, decay(noise(0.06, 1200, 5500, seed), 0.008)), (0, 0.3, wood(520, 0.008)))


def pop(low=330, high=900):
    return mix((0, 1, decay(glide(0.11, low, high, high * 1.1), 0.028, 0.004)),
               (0, 0.2, wood(high)))


def scatter(instrument, count, seconds, low, high, start=0.0, loudness=1.0):
    """Layers for `mix`: a shower of small sounds that thins out."""
    random = chance(count, seconds, low)
    return [(start + seconds *
             (i / count)**1.4 + random.uniform(0, 0.02), loudness * random.uniform(0.5, 1) *
             (1 - 0.6 * i / count), instrument(random.uniform(low, high))) for i in range(count)]


def glitter(start=0.0, count=9, loudness=0.2):
    return scatter(lambda i: bell((86, 90, 93, 98)[int(i)], 0.1), count, 0.6, 0, 4, start, loudness)


def chord(notes, start=0.0, loudness=0.6):
    return run(qanun, notes, 0.018, start, loudness)


def flame(seconds, seed=0):
    crackle = scatter(lambda f: wood(f, 0.003), int(seconds * 22), seconds, 1500, 3500, 0.01, 0.35)
    return mix((0, 1, swish(seconds, 120, 1100, 0.2, seed)), *crackle)


def count_down():
    """Starts with a turn: silent while there is time, then ticking ever more urgently."""
    ticks = [(second, 0.25 + 0.05 * (second - 12), wood(880 if second % 2 else 1100, 0.016))
             for second in range(12, 17)]
    ticks += [(17 + i / 2, 0.6 + i * 0.08, wood(1100 if i % 2 else 1320, 0.018)) for i in range(6)]
    return mix(*ticks, (TURN_SECONDS - 0.2, 0.5, wood(440, 0.03)))


def laugh():

    def syllable(frequency):
        t = times(0.13)
        phase = TAU * frequency * (t - 0.7 * t**2)
        vowel = band(sum(np.sin(n * phase) / n for n in range(1, 12)), 650, 1300)
        return swell(vowel + 0.1 * noise(0.13, 700, 2500), 0.3)

    return mix(*run(syllable, (400, 380, 350, 325, 295), 0.15))


def table():
    knock = mix((0, 1, wood(720, 0.014)), (0, 0.35, glass(2900)), (0, 0.3, wood(260, 0.022)))
    yield "move", knock, -3
    yield "draw_card", mix((0, 0.7, swish(0.12, 1500, 6000)), (0.09, 0.7, flick())), -8
    yield "throw_card", mix((0, 0.4, swish(0.12)), (0.1, 1, flick(1)), (0.1, 0.7, wood(190))), -3
    yield "shuffle", mix(*((i * 0.027, 0.4 + i % 3 * 0.15, flick(i)) for i in range(20)),
                         (0.55, 0.5, swish(0.2)), (0.76, 0.9, wood(240))), -10
    bounces = [(0.17 + 0.42 * (1 - 0.62**i), 0.55 * 0.68**i, knock) for i in range(5)]
    yield "killed", room(
        mix((0, 1, glass(2300)), (0, 0.7, wood(480)), (0, 0.6, dum()),
            *run(oud, (57, 51), 0.11, 0.06, 0.35), *bounces)), -3
    yield "marble_new", room(mix((0, 1, pop()), *run(qanun, (69, 74), 0.07, 0.03, 0.45))), -9
    yield "marble_home", room(
        mix((0, 0.7, knock), *run(qanun, RISING[3:], 0.07, 0.03, 0.55), (0.25, 0.35, bell(86))),
        0.3), -6
    yield "swap", mix((0, 0.6, swish(0.22, 500, 2000)), (0.16, 0.6, swish(0.22, 1000, 4000)),
                      (0.04, 0.4, qanun(74)), (0.2, 0.4, qanun(69))), -10
    yield "cant_activate", mix((0, 1, wood(230, 0.028)), (0.11, 0.9, wood(185, 0.034))), -6
    yield "your_turn", room(mix(*run(qanun, (69, 74), 0.12), (0.12, 0.4, bell(86))), 0.3), -8
    yield "count_down", count_down(), -4
    roll = [(i * 0.06, 0.2 + i * 0.03, tak(i)) for i in range(8)]
    yield "win", room(
        mix(*roll, *run(qanun, (62, 63, 66, 67, 69, 70, 73), 0.07, 0, 0.5),
            *run(oud, (62, 62, 57), 0.16, 0.5, 0.7), *chord((66, 69, 74), 0.5), (0.5, 0.8, dum()),
            (1, 1, dum()), (1, 0.4, jingle()), *chord((50, *RISING), 1), *glitter(1.1)), 0.3), -3
    yield "lose", room(
        mix(*run(oud, (57, 55, 54, 51), 0.27), (1.2, 1, oud(50)), (1.2, 0.5, oud(38)),
            (1.2, 0.35, dum())), 0.35), -7


def marble_sets():
    yield "marble_magic_walk", mix((0, 0.7, wood(760, 0.012)), (0, 0.6, bell(86, 0.05))), -7
    yield "marble_magic_new", room(mix(*run(bell, (74, 81, 86), 0.06)), 0.4), -10
    yield "marble_magic_kill", room(
        mix((0, 1, decay(glide(0.4, 1800, 500, 160), 0.13)), (0, 0.7, dum()),
            *glitter(0.05, 7, 0.4)), 0.3), -7
    yield "marble_magic_home", room(mix(*run(bell, RISING[2:], 0.07), *glitter(0.35)), 0.4), -9
    yield "marble_fire_walk", mix((0, 0.7, wood(560, 0.014)), (0, 0.6, flame(0.16))), -7
    yield "marble_fire_new", flame(0.55), -9
    yield "marble_fire_kill", room(mix((0, 0.9, dum()), (0, 1, flame(0.8, 1)))), -5
    yield "marble_fire_home", room(mix((0, 1, flame(0.7, 2)), *chord((62, 69, 74), 0.15, 0.35))), -8


def menus():
    yield "click", mix((0, 1, wood(880, 0.013)), (0, 0.4, wood(330, 0.016))), -6
    yield "click_soft", wood(590, 0.012), -10
    yield "toggle", mix((0, 0.7, wood(700, 0.008)), (0.045, 1, wood(1050, 0.011))), -8
    yield "pop_up", pop(), -10
    yield "flip_page", mix((0, 0.6, swish(0.16, 600, 2800)),
                           (0.1, 0.8, swish(0.13, 1600, 6000, 0.3)), (0.19, 0.35, flick(2))), -8
    yield "notice", room(mix(*run(bell, (81, 86), 0.1))), -13
    yield "error", room(mix(*run(oud, (51, 50), 0.13), (0, 0.5, wood(200)))), -10
    yield "radar", room(mix(*((i * 0.2, 0.4**i, bell(81, 0.12)) for i in range(3))), 0.4), -18
    yield "match_found", room(
        mix((0, 0.8, dum()), (0.15, 0.4, tak()), (0.3, 0.9, dum()), *chord((57, 64, 69)),
            *chord((62, 69, 74, 78), 0.3)), 0.3), -5


def rewards():
    yield "coin", mix((0, 0.7, clink(pitch(98))), (0.06, 1, clink(pitch(102)))), -14
    yield "gem", room(mix(*run(lambda note: bell(note, 0.12), (90, 93, 98), 0.045)), 0.3), -14
    yield "coins_burst", room(mix((0, 0.8, pop(200, 500)), *scatter(clink, 26, 0.9, 2000,
                                                                    3600))), -8
    yield "reward_reveal", room(
        mix((0, 0.7, pop()), *run(qanun, (74, 78, 81), 0.05, 0, 0.6), *glitter(0.12, 5)), 0.3), -7
    yield "item_reveal", room(
        mix((0, 0.3, swish(0.45, peak=0.9)), *run(qanun, RISING, 0.055, 0, 0.4), (0.42, 0.6, dum()),
            *chord((62, 74, 78, 81), 0.42), *glitter(0.45, 12)), 0.35), -5
    yield "box_shake", mix(
        *((i * 0.085, 0.5 + i * 0.08, wood(210 + i % 2 * 60, 0.025)) for i in range(6)),
        *scatter(clink, 6, 0.45, 1800, 2600, 0.02, 0.12)), -8
    yield "box_reveal", room(
        mix((0, 0.6, wood(1200, 0.008)), (0.08, 0.9, wood(170, 0.04)), (0.08, 0.8, dum()),
            (0.05, 0.3, swish(0.5, peak=0.3)), *run(qanun, RISING, 0.04, 0.12, 0.45),
            *glitter(0.3, 12)), 0.35), -4
    yield "level_up", room(
        mix(*run(qanun, (62, 66, 69, 66, 69, 74), 0.1, 0, 0.7), (0, 0.6, dum()), (0.3, 0.4, tak()),
            (0.66, 0.9, dum()), *chord(RISING[2:], 0.66), *glitter(0.7)), 0.3), -4


def gifts():
    bubbles = scatter(lambda f: pop(f, f * 1.5), 18, 0.7, 450, 900, 0, 0.5)
    yield "gift_throw", swish(0.45, 350, 1800, 0.45), -13
    yield "gift_rose", room(mix(*run(qanun, (69, 74, 78, 76, 81), 0.11)), 0.4), -9
    yield "gift_coffee", room(
        mix((0, 0.3, swish(0.8, 900, 3000, 0.3)), *bubbles, (0.8, 0.6, clink(2400)),
            (0.92, 0.4, clink(2700)))), -10
    yield "gift_dates", room(mix(*run(wood, (330, 392, 440), 0.09), (0.3, 0.6, oud(62)))), -9
    yield "gift_tomato", mix((0, 1, decay(noise(0.35, 250, 2200), 0.06)),
                             (0, 0.7, decay(glide(0.2, 260, 90), 0.05)),
                             *scatter(lambda f: pop(f, f * 0.6), 5, 0.35, 500, 900, 0.07, 0.3)), -6
    yield "gift_slipper", room(
        mix((0, 1, decay(noise(0.15, 700, 5000), 0.018, 0.0005)), (0, 0.7, wood(210)),
            (0.2, 0.3, tak()), (0.04, 0.25, decay(glide(0.45,
                                                        *(300, 420) * 4), 0.15)))), -5
    yield "gift_crown", room(
        mix(*chord((57, 64, 69)), *chord((62, 69, 74, 78), 0.22), (0.22, 0.7, dum()),
            *glitter(0.3)), 0.3), -7
    yield "gift_heart", room(
        mix((0, 1, dum()), (0.2, 0.7, dum()), *run(bell, (78, 81), 0.2, 0, 0.35))), -8
    yield "gift_laugh", room(laugh(), 0.15), -9


def generate():
    for family in (table, marble_sets, menus, rewards, gifts):
        for name, sound, peak_db in family():
            yield f"sfx/{name}", wav(sound, peak_db)
