"""Pictures for offers that are not one item."""

from art.currency._treasure import coin, gem
from draw import (BRASS, BRASS_LIP, RUBY, VIOLET, darker, linear, mirrored, path, place, rect,
                  sparkle, svg)


def present(colours):
    ribbon = linear(*BRASS)
    bow = path("M0-26C-10-58-46-48-32-30Q-24-23 0-26Z", ribbon, stroke=BRASS_LIP, stroke_width=1.5)
    return (rect(-38, -10, 76, 56, linear(*colours), 6) + rect(-38, -10, 76, 9, darker(colours[1]))
            + mirrored(bow + path("M-4-28C-14-44-30-42-24-33Z", BRASS_LIP))
            + rect(-44, -27, 88, 21, linear(*colours), 5) + rect(-8, -27, 16, 73, ribbon)
            + rect(-9, -35, 18, 13, ribbon, 5, stroke=BRASS_LIP, stroke_width=1.5))


def generate():
    shine = sparkle(24, 36, 10) + sparkle(140, 50, 7)
    yield "special", svg(160, 160, place(present(RUBY), 80, 86, 1.15), place(coin(), 32, 130, 0.6),
                         place(gem(), 128, 130, 0.66, 14), shine)
    yield "special_selection", svg(160, 160, place(present(RUBY), 44, 82, 0.72, -14),
                                   place(present(("#3fe0cc", "#12897d")), 118, 82, 0.72, 14),
                                   place(present(VIOLET), 80, 104, 0.9), shine)
