"""Shards: a crystal for each kind of cosmetic, marked with what it is exchanged for."""

from art.icons._glyphs import GLYPHS, stencil
from draw import (BLUE, GREEN, RUBY, TEAL, TEXT, VIOLET, darker, lighter, linear, path, place,
                  sparkle, svg)

KINDS = {
    "battlegrounds": (("#ffb457", "#cf5d16"), "board"),
    "cardbacks": (RUBY, "cards"),
    "characters": (VIOLET, "profile"),
    "gifts": (GREEN, "gift"),
    "marbles": (BLUE, "marble"),
    "frames": (TEAL, "picture"),
    "any": (("#ff9ad5", "#b23a9a"), "animations"),
}


def shard(colours, glyph):
    light, dark = colours
    edge = darker(dark, 0.4)
    facets = (("M36 3L11 19L18 23L35 12Z", lighter(light, 0.65)),
              ("M36 3L55 24L48 26L35 12Z", lighter(light, 0.25)),
              ("M11 19L9 43L16 41L18 23Z", lighter(light, 0.3)),
              ("M55 24L51 47L45 43L48 26Z", dark), ("M9 43L27 61L29 52L16 41Z", darker(light, 0.2)),
              ("M51 47L27 61L29 52L45 43Z", darker(dark, 0.2)))
    mark = place(stencil(GLYPHS[glyph], TEXT), 19, 19.5, 26 / 48)
    return (path("M36 3L55 24L51 47L27 61L9 43L11 19Z", linear(*colours), stroke=edge,
                 stroke_width=3, stroke_linejoin="round")
            + "".join(path(d, paint) for d, paint in facets) + mark + sparkle(49, 13, 7))


def generate():
    for name, look in KINDS.items():
        yield name, svg(96, 96, shard(*look), view=(64, 64))
