"""The store's two free gift slots: the daily gift under a rising sun, the timed one on a heap of
coins under the moon with an hourglass."""

from art.currency._treasure import coin, heap
from art.store._shop import lit, mystery_box, rays, sparkles
from draw import (BRASS, BRASS_LIP, IVORY, RUBY, TEAL, circle, darker, ellipse, line, linear,
                  mirrored, path, place, radial, rect, svg)
from tabletop import floor_shadow


def present(colours, ribbon=BRASS):
    """A wrapped present with a bow, its foot at the origin, 92 units wide."""
    tie = linear(*ribbon)
    bow = path("M0-86C-12-120-52-108-36-90Q-26-82 0-86Z", tie, stroke=BRASS_LIP, stroke_width=1.5)
    return (rect(-42, -66, 84, 66, linear(*colours), 7) + rect(-42, -66, 84, 10, darker(colours[1]))
            + mirrored(bow + path("M-5-88C-16-106-34-103-27-93Z", BRASS_LIP))
            + rect(-48, -86, 96, 23, linear(*colours), 6) + rect(-9, -86, 18, 86, tie)
            + rect(-10, -95, 20, 14, tie, 5, stroke=BRASS_LIP, stroke_width=1.5)
            + path("M-36-60Q-30-40-36-8", "none", stroke="#ffffff", stroke_width=3, opacity=0.35))


def sun(x, y):
    return (rays(x, y, 76, "#ffd866", 14, 0.55) + circle(x, y, 30, radial("#fff6c8", "#ffb52e"))
            + circle(x, y, 30, "none", stroke="#ffe58f", stroke_width=2))


def daily():
    return svg(160, 160, sun(80, 58), floor_shadow(80, 146, 62, 7),
               place(mystery_box("normal", 0, 0, 0.3), 128, 128, 1, 10),
               place(present(RUBY), 74, 144, 0.92), place(coin(), 30, 136, 0.5, -16),
               sparkles(3))


def moon(x, y):
    crescent = path(f"M{x + 6} {y - 26}A26 26 0 1 0 {x + 6} {y + 26}A30 30 0 0 1 {x + 6} {y - 26}Z",
                    linear(*IVORY))
    return circle(x, y, 36, radial("#b89cff80", "#b89cff00")) + crescent


def hourglass():
    """An hourglass on its brass frame, about the origin and 56 units tall."""
    frame = linear(*BRASS)
    glass = linear("#e8fbff", "#9fd7e6")
    return (rect(-18, -30, 36, 6, frame, 3, stroke=BRASS_LIP, stroke_width=1)
            + rect(-18, 24, 36, 6, frame, 3, stroke=BRASS_LIP, stroke_width=1)
            + line("M-14-24V24M14-24V24", darker(BRASS[1], 0.2), 3)
            + path("M-11-24H11Q11-8 2 0Q11 8 11 24H-11Q-11 8-2 0Q-11-8-11-24Z", glass,
                   stroke="#5a8ea0", stroke_width=1, opacity=0.9)
            + path("M-7-14H7Q5-6 0-2Q-5-6-7-14Z", "#ffcf5a")
            + path("M-8 22Q0 10 8 22Z", "#ffcf5a") + line("M0-2V16", "#ffcf5a", 1.2))


def weekly():
    return svg(160, 160, lit(80, 82, 70, "#3fe0cc", 3), moon(122, 34),
               floor_shadow(80, 146, 66, 7), heap(coin(), 144, (4, 5), 0.5),
               place(present(TEAL, ribbon=("#ffe58f", "#e08a1f")), 70, 134, 0.82, -4),
               place(hourglass(), 130, 116, 0.8, 12), sparkles(4))


def generate():
    yield "gift_daily", daily()
    yield "gift_weekly", weekly()
