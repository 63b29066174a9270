"""What the shop's pictures share: the light behind a ware and the pieces only the shop draws."""

from art.boxes.boxes import body, lid
from art.cardbacks.cardbacks import rosette
from draw import (BRASS, BRASS_LIP, IVORY, RUBY, TEXT, define, circle, darker, ellipse, group, line,
                  linear, path, place, radial, rect, sparkle, svg)
from tabletop import floor_shadow, halo

SPARKLES = ((26, 40, 8), (136, 32, 6), (142, 96, 5), (18, 92, 5), (112, 18, 4), (48, 18, 4))


def rays(x, y, radius, colour, count=12, opacity=0.5, turn=0):
    """Wedges of light from (x, y) that fade out towards `radius`."""
    fade = define("mask", circle(x, y, radius, radial("#ffffff", "#ffffff80", "#000000")),
                  maskUnits="userSpaceOnUse", x=x - radius, y=y - radius, width=2 * radius,
                  height=2 * radius)
    wedge = path(f"M0 0L{-radius * 0.16:.1f}-{radius}H{radius * 0.16:.1f}Z", colour)
    wedges = "".join(place(wedge, x, y, turn=turn + 360 * i / count) for i in range(count))
    return group(wedges, mask=fade, opacity=opacity)


def lit(x, y, radius, colour, level):
    """The glow behind a ware, which grows and gains rays with its `level`, from 1 to 6."""
    light = halo(x, y, radius * (0.55 + 0.09 * level), colour, 0.3 + 0.1 * level)
    if level >= 3:
        light = rays(x, y, radius * 1.1, colour, 8 + 2 * level, 0.12 * level) + light
    return light


def sparkles(count, colour=TEXT):
    return "".join(sparkle(x, y, size, colour) for x, y, size in SPARKLES[:count])


def ware(body_, colour, level, floor=(80, 141, 60)):
    """A shop tile's picture: the ware on its shadow, lit by its own colour."""
    x, y, width = floor
    return svg(160, 160, lit(80, 82, 70, colour, level), floor_shadow(x, y, width, 8),
               body_, sparkles(min(level + 1, len(SPARKLES))))


def mystery_box(kind, x, y, scale):
    """A closed box of `boxes/`, its middle put at (x, y)."""
    return place(body(kind) + lid(kind), x - 100 * scale, y - 108 * scale, scale)


def microphone(metal=BRASS):
    """A singer's microphone on a little stand, about the origin and 64 units tall."""
    grille = line("M-9-26H9M-11-19H11M-11-12H11M-9-5H9", darker(metal[1], 0.35), 1.6)
    return (line("M-17-14A17 17 0 0 0 17-14M0 3V22", darker(metal[1], 0.4), 5.4)
            + line("M-17-14A17 17 0 0 0 17-14M0 3V22", linear(*metal), 3.2)
            + ellipse(0, 25, 15, 5, darker(metal[1], 0.4)) + ellipse(0, 23, 15, 5, linear(*metal))
            + rect(-12, -36, 24, 34, linear("#fff3c8", metal[1], to=(1, 0)), 12,
                   stroke=BRASS_LIP, stroke_width=1.4)
            + grille + rect(-13, -13, 26, 5, linear(*RUBY), 2.5)
            + line("M-7-31Q-8-24-7-18", "#ffffff", 2.4, opacity=0.7))


def card_back(colours):
    return (rect(-31, -42, 62, 86, darker(IVORY[1], 0.4), 8) + rect(-31, -44, 62, 86, IVORY[1], 8)
            + rect(-27, -40, 54, 78, linear(*colours), 5) + place(rosette(colours[1]), 0, -1, 0.6)
            + rect(-23, -36, 46, 70, "none", 3, stroke=BRASS[0], stroke_width=1.2))
