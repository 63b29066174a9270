"""Coins, gems and tickets, each about the origin and some 60 units across, and the piles of
them, on a canvas of 160, that grow from a few pieces to an overflowing coffer."""

from art.icons._glyphs import GLYPHS, stencil
from draw import (BRASS, BRASS_LIP, RUBY, SILVER, TEAL, TEXT, VIOLET, WALNUT, circle, darker, ellipse, group,
                  lighter, line, linear, path, place, radial, rect, sparkle, star)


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


def no_ads():
    return (circle(0, 0, 27, TEXT) + place(stencil(GLYPHS["ad"], VIOLET[1]), -19, -19, 38 / 48)
            + circle(0, 0, 26, "none", stroke=linear(*RUBY), stroke_width=7)
            + line("M-17-17L17 17", RUBY[0], 6))


def heap(piece, y, rows, scale):
    """Rows of `piece`, the narrowest on top, ending at height y."""
    step = 44 * scale
    return "".join(
        place(piece, 80 + (i - (count - 1) / 2) * step, y
              - (len(rows) - 1 - row) * step * 0.55, scale, (row * 37 + i * 53) % 50 - 25)
        for row, count in enumerate(rows) for i in range(count))


def pouch(piece, colours):
    cloth = radial(*colours, centre=(0.35, 0.35), radius=0.75)
    return (ellipse(80, 52, 34, 10, darker(colours[1], 0.5)) + heap(piece, 48, (2, 3), 0.48)
            + path("M58 72C20 96 20 140 58 141H102C140 140 140 96 102 72Z", cloth)
            + path("M44 51Q80 68 116 51L102 76H58Z", linear(*colours))
            + line("M57 75Q80 83 103 75M96 79Q108 86 108 98", BRASS[0], 5)
            + star(78, 111, 17, linear(*BRASS)) + circle(78, 111, 6, colours[1])
            + place(piece, 126, 126, 0.55, 12))


def coffer(piece, colours):
    return (path("M30 84L36 36Q80 18 124 36L130 84Z", darker(colours[1], 0.4), stroke=BRASS[1],
                 stroke_width=5, stroke_linejoin="round") + heap(piece, 84, (2, 3, 4), 0.56)
            + rect(26, 88, 108, 52, linear(*colours), 7) + rect(38, 88, 10, 52, linear(*BRASS))
            + rect(112, 88, 10, 52, linear(*BRASS)) + rect(22, 85, 116, 11, linear(*BRASS), 5)
            + star(80, 106, 16, linear(*BRASS), stroke=BRASS_LIP) + circle(80, 106, 4.5, BRASS_LIP)
            + place(piece, 22, 130, 0.5, -14) + place(piece, 138, 131, 0.46, 18))


def bowl(piece):
    """A brass bowl on a foot, heaped with `piece`."""
    metal = linear("#fff3b8", BRASS[1], "#b56d10", to=(1, 0))
    return (ellipse(80, 96, 52, 11, darker(BRASS[1], 0.5)) + heap(piece, 94, (1, 2, 3), 0.6)
            + path("M26 96Q30 136 80 136Q130 136 134 96Q80 112 26 96Z", metal, stroke=BRASS_LIP,
                   stroke_width=1.6, stroke_linejoin="round")
            + path("M62 134L56 144H104L98 134Z", metal, stroke=BRASS_LIP, stroke_width=1.4)
            + line("M36 110Q80 124 124 110", BRASS_LIP, 1.4, opacity=0.7)
            + "".join(star(x, 121, 5, RUBY[1]) for x in (56, 80, 104))
            + place(piece, 136, 134, 0.45, 18))


# The lids of a hoard, thrown back, and the light inside each.
FLAT_LID = ("M24 80L30 26Q80 2 130 26L136 80Z", "M40 72L44 34Q80 18 116 34L120 72Z")
DOMED_LID = ("M24 80C16 44 60 38 80 16C100 38 144 44 136 80Z",
             "M40 72C36 50 66 44 80 30C94 44 124 50 120 72Z")


def casket(piece, colours, metal):
    """A round-bellied jewel casket on ball feet, its half-round lid thrown back."""
    trim = linear(*metal)
    edge = darker(metal[1], 0.45)
    return (path("M30 82A50 46 0 0 1 130 82Z", darker(colours[1], 0.45), stroke=trim,
                 stroke_width=5)
            + path("M44 78A36 32 0 0 1 116 78Z", radial("#fff3c4", "#ffe58f00"), opacity=0.6)
            + heap(piece, 82, (2, 3, 4), 0.52)
            + "".join(circle(x, 140, 7, trim, stroke=edge) for x in (46, 114))
            + path("M28 86H132Q134 128 108 138H52Q26 128 28 86Z", linear(*colours), stroke=edge,
                   stroke_width=2)
            + line("M36 104Q80 116 124 104M44 124Q80 134 116 124", trim, 2.4)
            + rect(22, 80, 116, 11, trim, 5, stroke=edge, stroke_width=1.2)
            + circle(80, 112, 13, trim, stroke=edge) + place(gem(RUBY), 80, 112, 0.32)
            + place(piece, 20, 134, 0.46, -20) + place(piece, 140, 136, 0.42, 16))


def hoard(piece, colours, metal=BRASS, shape=FLAT_LID):
    """A coffer too full to close: its lid thrown back, its load spilling over the rim."""
    band = linear(*metal)
    edge = darker(metal[1], 0.45)
    lid = (path(shape[0], darker(colours[1], 0.45), stroke=band, stroke_width=6,
                stroke_linejoin="round")
           + path(shape[1], radial("#fff3c4", "#ffe58f00"), opacity=0.7))
    spill = (place(piece, 24, 134, 0.5, -30) + place(piece, 40, 124, 0.46, 20)
             + place(piece, 138, 132, 0.5, 24) + place(piece, 118, 142, 0.42, -8)
             + place(piece, 70, 146, 0.36, 40))
    return (lid + heap(piece, 80, (2, 3, 4, 5), 0.5)
            + path("M20 86H140L134 140Q133 146 127 146H33Q27 146 26 140Z", linear(*colours),
                   stroke=edge, stroke_width=2)
            + rect(34, 86, 11, 60, band) + rect(115, 86, 11, 60, band)
            + rect(24, 134, 112, 8, band, 3)
            + rect(14, 80, 132, 13, band, 6, stroke=edge, stroke_width=1.4)
            + place(piece, 58, 84, 0.42, -16) + place(piece, 102, 84, 0.42, 20)
            + star(80, 112, 17, darker(metal[1], 0.4)) + star(80, 110, 17, band, stroke=edge)
            + place(gem(RUBY), 80, 110, 0.3) + spill)


def coin_piles():
    """Six piles of coins, each richer than the one before."""
    return (
        stack(100, 130, 3) + place(coin(), 60, 110, 1.05, -14) + place(coin(), 108, 112, 0.8, 16),
        stack(78, 110, 8) + stack(44, 124, 4) + stack(116, 120, 5)
        + place(coin(), 84, 118, 0.8) + place(flat_coin(), 128, 134, 0.8),
        pouch(coin(), RUBY),
        stack(28, 128, 5) + stack(132, 128, 6) + heap(coin(), 130, (1, 2, 3, 4), 0.56)
        + place(flat_coin(), 56, 140, 0.7) + place(flat_coin(), 106, 142, 0.7),
        coffer(coin(), WALNUT),
        hoard(coin(), RUBY),
    )


def gem_piles():
    """Six piles of gems, each richer than the one before."""
    return (
        place(gem(), 56, 114, 0.9, -20) + place(gem(), 96, 104, 1.25, 10),
        heap(gem(), 118, (1, 2, 3), 0.88),
        bowl(gem()),
        heap(gem(), 132, (1, 2, 3, 4), 0.62) + place(gem(), 80, 52, 1.05)
        + place(gem(), 22, 132, 0.5, -18) + place(gem(), 138, 134, 0.5, 22),
        casket(gem(), VIOLET, SILVER),
        hoard(gem(), ("#4f9df5", "#23408f"), SILVER, DOMED_LID),
    )
