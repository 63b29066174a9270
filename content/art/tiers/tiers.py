"""The bet tiers' medals, named by tier id. The higher the stake, the grander the medal."""

from art.currency._treasure import gem
from art.emblems._charges import CHARGES
from art.icons._glyphs import stencil
from draw import (BLUE, BRASS, COPPER, GREEN, RUBY, SILVER, TEAL, VIOLET, circle, darker, gloss,
                  linear, mirrored, path, place, polar, radial, star, svg)

# Figure, enamel, metal, rank.
TIERS = {
    "first_game": ("cards", GREEN, COPPER, 0),
    "majlis": ("dallah", TEAL, COPPER, 0),
    "caravan": ("camel", RUBY, COPPER, 2),
    "harbour": ("dhow", BLUE, SILVER, 3),
    "stadium": ("ball", GREEN, SILVER, 4),
    "sky_isles": ("falcon", BLUE, BRASS, 4),
    "dragon": ("flame", RUBY, BRASS, 5),
    "starry_night": ("moon", VIOLET, BRASS, 3),
    "quick_candy": ("sweet", ("#ff8ad0", "#a02a86"), COPPER, 0),
    "quick_park": ("tent", RUBY, SILVER, 2),
    "quick_neon": ("bolt", VIOLET, BRASS, 4),
}


def medal(charge, enamel, metal, rank):
    edge, plate = darker(metal[1], 0.4), linear(*metal)
    tail = path("M-26 20L-36 62L-22 56L-12 66L-2 28Z", linear(*enamel), stroke=darker(enamel[1]))
    feather = path("M0 0Q-12-16 0-36Q9-16 0 0Z", plate, stroke=edge)
    wing = "".join(
        place(feather, *polar(0, 0, 35, 78 + i * 16), 1.1 - i * 0.08, 36 + i * 21)
        for i in reversed(range(rank)))
    rim = (star(0, 0, 50, plate, 8 if rank >= 2 else 16, 0.8 if rank >= 2 else 0.88, stroke=edge,
                stroke_width=1.5)
           + circle(0, 0, 35, radial(darker(enamel[0], 0.1), darker(enamel[1], 0.25)), stroke=edge,
                    stroke_width=2))
    figure = place(stencil(CHARGES[charge], linear("#ffffff", metal[0])), -25, -26, 50 / 48)
    jewel = place(gem(enamel), 0, -47, 0.42) if rank >= 4 else ""
    return mirrored(tail + wing) + rim + gloss(0, -18, 25, 15, 0.18) + figure + jewel


def generate():
    for name, look in TIERS.items():
        yield name, svg(144, 144, place(medal(*look), 72, 70, 0.96))
