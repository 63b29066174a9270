"""The marble sets, each in the four seat colours. The ball is 40 across in a picture of 48."""

from draw import (BRASS, SEATS, around, circle, clip, darker, ellipse, gloss, group, lighter, line,
                  linear, mirrored, outline, path, place, polar, radial, sparkle, star)
from tabletop import centred, floor_shadow, halo, rounded, scatter


def glass(colour, *inside):
    """A sphere with something set in it, under the same light as all the others."""
    depth = radial("#00000000", "#00000000", "#12040f70", centre=(0.42, 0.38), radius=0.64)
    return (circle(0, 0, 20, rounded(colour))
            + group(*inside, clip_path=clip(circle(0, 0, 20, "#000")))
            + circle(0, 0, 20, depth, stroke=darker(colour, 0.55), stroke_width=1)
            + line("M-8 15A17 17 0 0 0 14 9.5", lighter(colour, 0.7), 2, opacity=0.6)
            + place(gloss(0, 0, 8.5, 5.5, 0.95), -6.5, -10.5, turn=-30))


def swirl(colour):
    return glass(colour, around(path("M0 0C10-4 12-16 2-23C20-18 18 2 0 0Z", "#fff6e5"), 3))


def cateye(colour):
    """Its ears show which way it faces."""
    ear = path("M5-18L17-22.5L18.5-8Z", darker(colour, 0.2), stroke=darker(colour, 0.55))
    return mirrored(ear) + glass(
        colour,
        path("M-17 1Q0-17 17 1Q0 18-17 1Z", radial("#fffbe0", lighter(colour, 0.6)), stroke=darker(
            colour, 0.7), stroke_width=1.5), ellipse(0, 0.5, 3.4, 8.5, "#1c0a1a"))


def pearl(colour):
    return (around(circle(0, -18.5, 3, BRASS[1]), 12) + place(
        glass(lighter(colour, 0.25), halo(7, 8, 15, "#ffe3f6", 0.8), halo(
            -6, -5, 15, "#ffffff", 0.7)), scale=0.9) + sparkle(9, -8, 5))


def gem(colour):
    outer = [polar(0, 0, 21.5, 22.5 + 45 * i) for i in range(9)]
    inner = [polar(0, 0, 11.5, 22.5 + 45 * i) for i in range(9)]
    light = (0.1, -0.2, -0.45, -0.3, -0.05, 0.3, 0.65, 0.4)
    facets = "".join(
        path(outline([outer[i], outer[i + 1], inner[i + 1], inner[i]]),
             lighter(colour, by) if by > 0 else darker(colour, -by)) for i, by in enumerate(light))
    return (facets + path(outline(inner), linear(lighter(colour, 0.6), colour, to=(1, 1)))
            + line(outline(outer), darker(colour, 0.55), 1) + sparkle(-7, -8, 7))


def starred(colour):
    return glass(
        colour,
        star(0, 1, 14, linear("#ffffff", BRASS[0]), 5, 0.48, stroke=darker(colour, 0.4),
             stroke_width=1))


def ember(colour):
    flame = path("M0 18C-17 16-16 0-9-7Q-8-1-4 0Q-7-11 3-19Q3-9 10-4C17 4 14 17 0 18Z",
                 linear(colour, lighter(colour, 0.35)))
    return glass(darker(colour, 0.5), halo(0, 6, 26, colour), flame,
                 path("M0 17C-9 15-6 7 0 0C6 7 9 15 0 17Z", "#fffbe6"))


def galaxy(colour):
    arm = line("M0 0C6-6 14-2 14 8", lighter(colour, 0.5), 3.5, opacity=0.8)
    dust = scatter(16, 17, lambda x, y, dice: circle(x, y, dice.uniform(0.4, 1), "#ffffff"))
    return (glass(darker(colour, 0.3), around(arm, 3), halo(0, 0, 9, "#ffffff"), dust)
            + place(line("M-19-4.5C-34 7 34 7 19-4.5", lighter(colour, 0.7), 2), turn=-22))


def moon(colour):
    """A crescent: a bright disc with the night of the ball over most of it."""
    night = darker(colour, 0.35)
    return glass(night, halo(-3, 1, 16, lighter(colour, 0.3)),
                 circle(-2, 1, 12, linear("#fffbe6", BRASS[0])), circle(4, -2, 10.5, rounded(night)),
                 star(10, 7, 3.2, "#ffffff", 5, 0.45), sparkle(9, -10, 3))


SETS = {
    "solid": glass,
    "swirl": swirl,
    "cateye": cateye,
    "pearl": pearl,
    "gem": gem,
    "star": starred,
    "ember": ember,
    "galaxy": galaxy,
    "moon": moon
}


def generate():
    for name, draw in SETS.items():
        for seat, colour in enumerate(SEATS):
            yield f"{name}_{seat}", centred(48, 48, floor_shadow(1, 10, 16, 10, 0.6), draw(colour))
