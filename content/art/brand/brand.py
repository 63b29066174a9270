"""The logo in both languages, its emblem and the window icon."""

from draw import (ARABIC_FONT, BRASS, BRASS_LIP, GROUND, IVORY, LATIN_FONT, RUBY, SEATS, TEAL,
                  around, circle, darker, gloss, group, lattice_paint, lighter, line, linear,
                  mirrored, path, place, polar, radial, rect, shadow, span, sparkle, star, svg,
                  text)

HEART = "M0 15C-22 0-17-15-8-15Q-2-15 0-8Q2-15 8-15C17-15 22 0 0 15Z"
SPADE = "M0-17C22 0 15 14 3 7Q3 13 7 17H-7Q-3 13-3 7C-15 14-22 0 0-17Z"


def marble(x, y, radius, colour):
    glass = radial(lighter(colour, 0.55), colour, darker(colour, 0.5), centre=(0.38, 0.32),
                   radius=0.75)
    return (circle(x, y, radius + 2.5, linear(*BRASS), stroke=BRASS_LIP)
            + circle(x, y, radius, glass)
            + gloss(x - radius * 0.2, y - radius * 0.42, radius * 0.5, radius * 0.38, 0.9))


def card(pip, colour):
    return group(rect(-27, -38, 54, 76, linear(*IVORY), 7),
                 rect(-23, -34, 46, 68, "none", 4, stroke=BRASS[1], stroke_width=0.9),
                 path(pip, colour), filter=shadow(2, 2, 0.5))


def emblem():
    """About the origin, 200 units across."""
    marbles = "".join(
        marble(*polar(0, 0, 70, 180 - 90 * seat), 14, colour) for seat, colour in enumerate(SEATS))
    return (star(0, 5, 96, BRASS_LIP, stroke=BRASS_LIP, stroke_width=4)
            + star(0, 0, 96, linear(*BRASS), stroke=BRASS[0], stroke_width=3)
            + star(0, 0, 86, radial(TEAL[1], "#0a4048"), stroke=BRASS_LIP, stroke_width=2)
            + star(0, 0, 86, lattice_paint(30, TEAL[0]), opacity=0.25)
            + around(star(0, -70, 6, BRASS[0]), 4, start=45)
            + place(card(SPADE, "#2a1430"), -17, 0, 1, -15)
            + place(card(HEART, RUBY[0]), 17, 1, 1, 13) + marbles)


def wordmark(word, font, size, baseline):

    def layer(drop, fill, stroke, width):
        return text(word, 200, baseline + drop, size, fill, font, stroke=stroke, stroke_width=width,
                    stroke_linejoin="round")

    face = span(baseline - size * 0.75, baseline + 8, "#fffbe6", BRASS[0], BRASS[1])
    return (layer(5, GROUND[1], "#2a0a22", 19) + layer(0, GROUND[1], "#2a0a22", 19)
            + layer(5, BRASS_LIP, BRASS_LIP, 4) + layer(0, face, face, 3.5))


def flourish(y):
    curl = line(f"M218 {y}H300Q318 {y} 322 {y - 5}", BRASS[1], 2.5) + circle(
        332, y - 6, 3, BRASS[0])
    return mirrored(curl, 200) + star(200, y, 9, linear(*BRASS))


def generate():
    words = {"en": ("Pelmora", LATIN_FONT, 88, 256), "ar": ("بلمورا", ARABIC_FONT, 84, 250)}
    for language, word in words.items():
        yield f"logo_{language}", svg(
            400, 320, group(place(emblem(), 200, 104), wordmark(*word), filter=shadow(4, 4)),
            flourish(306 if language == "ar" else 288), sparkle(86, 110, 11, BRASS[0]),
            sparkle(318, 70, 8, BRASS[0]), sparkle(326, 150, 5, BRASS[0]))
        yield f"wordmark_{language}", svg(400, 130, place(wordmark(*word), 0, -170))
    yield "emblem", svg(208, 208, place(emblem(), 104, 102))
    tile = rect(4, 4, 120, 120, linear("#7a2466", GROUND[1]), 28)
    yield "app_icon", svg(128, 128, tile, place(emblem(), 64, 63, 0.57))
