"""Coins, gems and tickets, each about the origin and some 60 units across."""

from art.icons._glyphs import GLYPHS, stencil
from draw import (BRASS, BRASS_LIP, TEAL, TEXT, VIOLET, circle, darker, ellipse, group, lighter,
                  line, linear, path, place, sparkle, star)


def coin():
    return (circle(0, 2.5, 28, BRASS_LIP) + circle(0, -0.5, 28, linear("#fff3b8", "#eb9a1e"))
            + circle(0, -0.5, 21.5, linear("#dd8d1b", "#ffd866"))
            + star(0, 1, 16, "#b56d10") + star(0, -0.5, 16, linear("#fff6c9", "#f7b73c"))
            + circle(0, -0.5, 5, linear("#d98a1a", "#ffd866"))
            + line("M-22-11A24.5 24.5 0 0 1-6-24", "#fff", 2.4, opacity=0.8))


def flat_coin():
    """A coin lying on the table."""
    edge = linear("#b56d10", "#f7bd45", "#d98a1a", BRASS_LIP, to=(1, 0))
    return (path("M-24 0V7A24 10 0 0 0 24 7V0Z", edge, stroke=BRASS_LIP, stroke_width=0.8)
            + ellipse(0, 0, 24, 10, linear("#fff3b8", BRASS[1]))
            + group(circle(0, 0, 18, "#e9a42c") + star(0, 0, 13, "#ffe58f"),
                    transform="scale(1 0.41)"))


def stack(x, y, count):
    return "".join(place(flat_coin(), x + (i * 7 % 3) - 1, y - i * 7.5) for i in range(count))


def gem(colours=TEAL):
    light, dark = colours
    facets = (("M-17-22L-29-6H-12Z", light), ("M-17-22H0L-12-6Z", lighter(light, 0.7)),
              ("M0-22L-12-6H12Z", lighter(light, 0.4)), ("M0-22H17L12-6Z", lighter(light, 0.15)),
              ("M17-22L29-6H12Z", darker(light, 0.18)), ("M-29-6H-12L0 27Z", darker(light, 0.2)),
              ("M-12-6H12L0 27Z", linear(light, darker(light, 0.1))), ("M12-6H29L0 27Z", dark))
    edge = darker(dark, 0.35)
    return (path("M-17-22H17L29-6L0 27L-29-6Z", edge, stroke=edge, stroke_width=3.5,
                 stroke_linejoin="round")
            + "".join(path(d, paint) for d, paint in facets) + sparkle(-13, -14, 7))


def ticket(colours=VIOLET, glyph="mic"):
    shape = ("M-24-17H24Q28-17 28-13V-5A5 5 0 0 0 28 5V13Q28 17 24 17H-24Q-28 17-28 13V5"
             "A5 5 0 0 0-28-5V-13Q-28-17-24-17Z")
    return place(place(path(shape, darker(colours[1])), 0, 3)
                 + path(shape, linear(*colours), stroke=BRASS[0], stroke_width=1.6)
                 + line("M13-13V13", BRASS[0], 1.4, stroke_dasharray="1.5 3.6")
                 + place(stencil(GLYPHS[glyph], TEXT), -18, -13, 26 / 48), turn=-16)
