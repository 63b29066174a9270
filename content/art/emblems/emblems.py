"""The guilds' built-in emblems. Guilds store the index, so new ones go at the end."""

from _charges import CHARGES
from art.icons._glyphs import stencil
from draw import (BLUE, BRASS, BRASS_LIP, GREEN, IVORY, PANEL, RUBY, SILVER, TEAL, VIOLET, darker,
                  lattice_paint, linear, path, place, radial, star_outline, svg)

SHIELD = "M0-60Q24-48 52-50V2C52 32 28 50 0 61C-28 50-52 32-52 2V-50Q-24-48 0-60Z"
ARCH = "M0-61C14-44 52-44 52-8V48Q52 57 43 57H-43Q-52 57-52 48V-8C-52-44-14-44 0-61Z"
BANNER = "M-50-57H50V36L0 61L-50 36Z"
ROUND = "M-59 0A59 59 0 0 0 59 0A59 59 0 0 0-59 0Z"
STAR = star_outline(0, 0, 62, inner=0.82)
AMBER, NIGHT = ("#f5923a", "#a8400f"), ("#4a56b8", "#1a1a52")

EMBLEMS = (
    ("falcon", SHIELD, RUBY, BRASS),
    ("palm", ROUND, GREEN, BRASS),
    ("swords", BANNER, NIGHT, SILVER),
    ("camel", ARCH, AMBER, IVORY),
    ("dhow", ROUND, BLUE, IVORY),
    ("dallah", STAR, VIOLET, BRASS),
    ("horse", SHIELD, TEAL, IVORY),
    ("moon", ARCH, NIGHT, BRASS),
    ("fort", BANNER, RUBY, IVORY),
    ("oryx", STAR, AMBER, IVORY),
    ("pearl", STAR, TEAL, SILVER),
    ("flame", SHIELD, PANEL, BRASS),
)


def emblem(charge, shape, colours, metal):
    field = (path(shape, radial(darker(colours[0], 0.12), darker(colours[1], 0.25), radius=0.65),
                  stroke=darker(metal[1], 0.4), stroke_width=2)
             + path(shape, lattice_paint(26, "#ffffff"), opacity=0.1))
    figure = (place(stencil(CHARGES[charge], darker(colours[1], 0.6)), -34, -31, 68 / 48)
              + place(stencil(CHARGES[charge], linear(*metal)), -34, -33.5, 68 / 48))
    rim = path(shape, linear(*metal), stroke=darker(metal[1], 0.3) if metal != BRASS else BRASS_LIP,
               stroke_width=2, stroke_linejoin="round")
    return svg(128, 128, place(rim + place(field, scale=0.88) + figure, 64, 64))


def generate():
    for index, look in enumerate(EMBLEMS):
        yield str(index), emblem(*look)
    yield "default", emblem("tent", SHIELD, PANEL, SILVER)
