"""Pictures for offers that are not one item."""

from art.currency._treasure import coin, gem
from draw import (BRASS, BRASS_LIP, RUBY, VIOLET, darker, linear, mirrored, path, place, rect,
                  sparkle, svg)
from motion import animation, keys, part, rig, spaced


def present(colours):
    ribbon = linear(*BRASS)
    bow = path("M0-26C-10-58-46-48-32-30Q-24-23 0-26Z", ribbon, stroke=BRASS_LIP, stroke_width=1.5)
    return (rect(-38, -10, 76, 56, linear(*colours), 6) + rect(-38, -10, 76, 9, darker(colours[1]))
            + mirrored(bow + path("M-4-28C-14-44-30-42-24-33Z", BRASS_LIP))
            + rect(-44, -27, 88, 21, linear(*colours), 5) + rect(-8, -27, 16, 73, ribbon)
            + rect(-9, -35, 18, 13, ribbon, 5, stroke=BRASS_LIP, stroke_width=1.5))


def ranking_flag():
    """The pennant that drops over a featured item and then sways; its words are laid on top."""
    cloth = path("M6 5H66V78L36 64L6 78Z", linear(*RUBY), stroke=BRASS[0], stroke_width=2,
                 stroke_linejoin="round")
    yield "ranking_pennant", svg(72, 80, cloth, rect(0, 0, 72, 8, linear(*BRASS), 4))
    yield "ranking_flag.json", rig(
        [part("rod", y=-36), part("cloth", "store/ranking_pennant", 0, 36, "rod")],
        start=animation(0.4, keys("rod", scaleY=[(0, 0), (0.28, 1.12), (0.4, 1)])),
        loop=animation(2.4, keys("rod", rotation=spaced(0, 2.4, 0, 2, 0, -2, 0))))


def generate():
    yield from ranking_flag()
    shine = sparkle(24, 36, 10) + sparkle(140, 50, 7)
    yield "special", svg(160, 160, place(present(RUBY), 80, 86, 1.15), place(coin(), 32, 130, 0.6),
                         place(gem(), 128, 130, 0.66, 14), shine)
    yield "special_selection", svg(160, 160, place(present(RUBY), 44, 82, 0.72, -14),
                                   place(present(("#3fe0cc", "#12897d")), 118, 82, 0.72, 14),
                                   place(present(VIOLET), 80, 104, 0.9), shine)
