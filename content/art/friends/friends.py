"""The friends tab's pictures: two friends side by side for an empty list, an envelope with a
heart for no waiting requests, and a magnifier over an empty seat for a search that found nobody."""

from draw import (BRASS, BRASS_LIP, IVORY, RUBY, TEAL, VIOLET, circle, darker, gloss, group, line,
                  linear, path, place, rect, shadow, sparkle, svg)

SIZE = 132


def person(colours, x, y, scale=1.0, skin=("#ffe0c2", "#e8b48c"), hair=None):
    body = path("M-30 44Q-30 6 0 6Q30 6 30 44Z", linear(*colours),
                stroke=darker(colours[1], 0.3), stroke_width=2.5)
    head = circle(0, -16, 18, linear(*skin), stroke="#a86d45", stroke_width=2.5)
    parts = [body, head, gloss(-6, -25, 6, 3.5)]
    if hair:
        parts.insert(1, path("M-20 -14Q-22 -40 0 -40Q22 -40 20 -14Q14 -30 0 -30Q-14 -30 -20 -14Z",
                             hair, stroke=darker(hair, 0.3), stroke_width=2))
    return place(group(*parts), x, y, scale)


def no_friends():
    back = person(VIOLET, 84, 72, 0.9, hair="#3b2414")
    front = person(TEAL, 48, 80, 1.0, hair="#20130b")
    plus = group(circle(104, 104, 16, linear(*BRASS), stroke=BRASS_LIP, stroke_width=2),
                 line("M104 96V112M96 104H112", "#4a2505", 4))
    return group(back, front, plus, sparkle(22, 26, 5), sparkle(112, 30, 4),
                 filter=shadow(3, 2, 0.45))


def no_requests():
    envelope = rect(18, 38, 96, 66, linear(*IVORY), radius=10, stroke=darker(IVORY[1], 0.35),
                    stroke_width=2.5)
    flap = path("M20 42L66 76L112 42", "none", stroke=darker(IVORY[1], 0.35), stroke_width=2.5,
                stroke_linejoin="round")
    heart = path("M66 30C58 16 38 20 42 36C46 48 66 58 66 58C66 58 86 48 90 36C94 20 74 16 66 30Z",
                 linear(*RUBY), stroke=darker(RUBY[1], 0.3), stroke_width=2)
    return group(envelope, flap, heart, gloss(58, 28, 6, 3), sparkle(108, 24, 5),
                 filter=shadow(3, 2, 0.45))


def not_found():
    seat = person(("#8f6f88", "#5a3f55"), 56, 70, 0.95)
    lens = group(circle(80, 62, 26, "#ffffff30", stroke=linear(*BRASS), stroke_width=8),
                 line("M98 82L118 104", BRASS_LIP, 12),
                 line("M98 82L118 104", BRASS[0], 7),
                 gloss(72, 52, 9, 5, 0.8))
    mark = group(line("M72 54L88 70M88 54L72 70", RUBY[0], 5))
    return group(seat, lens, mark, filter=shadow(3, 2, 0.45))


def generate():
    yield "no_friends", svg(SIZE, SIZE, no_friends())
    yield "no_requests", svg(SIZE, SIZE, no_requests())
    yield "not_found", svg(SIZE, SIZE, not_found())
