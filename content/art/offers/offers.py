"""The offers' pictures: the popup's banner of a gift among coins, gems and a voice ticket, the
empty strip's open and empty gift box, and the hourglass beside the time left."""

from art.currency._treasure import coin, gem, ticket
from art.store._shop import lit, sparkles
from art.store.store import present
from draw import (BRASS, BRASS_LIP, IVORY, RUBY, TEAL, VIOLET, darker, ellipse, group, linear,
                  path, place, rect, shadow, sparkle, svg)


def banner():
    """A wide scene: the gift in its own light, with a spill of the wares that an offer gives."""
    light = lit(160, 80, 110, "#ffd866", 5)
    floor = ellipse(160, 138, 130, 9, "#12040f", opacity=0.45)
    wares = group(place(coin(), 70, 118, 0.7, -12), place(coin(), 96, 128, 0.55, 8),
                  place(gem(), 238, 116, 0.72, 14), place(gem(VIOLET), 262, 130, 0.5, -10),
                  place(ticket(), 52, 92, 0.5, -24), place(ticket(TEAL), 276, 88, 0.46, 22))
    gift = place(present(RUBY), 160, 84, 1.05)
    return svg(320, 150, light, floor, group(wares, gift, filter=shadow(3, 2, 0.45)),
               sparkles(6), sparkle(204, 30, 6), sparkle(116, 40, 5))


def empty():
    """A gift box with its lid off and nothing inside, in the quiet colours of the panel."""
    colours = (darker(VIOLET[0], 0.1), darker(VIOLET[1], 0.25))
    inside = path("M22 52H74L70 58H26Z", darker(VIOLET[1], 0.6))
    box = group(rect(24, 52, 48, 34, linear(*colours), 5), inside,
                rect(44, 52, 8, 34, linear(*BRASS), 0, opacity=0.8))
    lid = place(group(rect(-28, -8, 56, 14, linear(*colours), 4),
                      rect(-4, -8, 8, 14, linear(*BRASS), 0, opacity=0.8)), 62, 30, 1, 24)
    return svg(96, 96, ellipse(48, 88, 30, 4, "#12040f", opacity=0.4),
               group(box, lid, filter=shadow(2, 2, 0.4)), sparkle(22, 28, 4, IVORY[1]))


def hourglass():
    """Brass ends and a glass of running sand."""
    glass = path("M14 8H34Q34 20 24 24Q34 28 34 40H14Q14 28 24 24Q14 20 14 8Z",
                 linear("#fff6e5cc", "#c9a9c099"), stroke=darker(IVORY[1], 0.4), stroke_width=1.5)
    sand = group(path("M17 12H31Q30 18 24 21Q18 18 17 12Z", linear(*BRASS)),
                 path("M24 26L24 36", "none", stroke=BRASS[1], stroke_width=1.5),
                 path("M16 40Q24 32 32 40Z", linear(*BRASS)))
    ends = group(rect(10, 4, 28, 5, linear(*BRASS), 2, stroke=BRASS_LIP, stroke_width=1),
                 rect(10, 39, 28, 5, linear(*BRASS), 2, stroke=BRASS_LIP, stroke_width=1))
    return svg(48, 48, group(glass, sand, ends, filter=shadow(1, 1, 0.4)))


def generate():
    yield "banner", banner()
    yield "empty", empty()
    yield "hourglass", hourglass()
