"""Every glyph in the four inks that the theme needs, and the marks of the sign-in providers."""

from _glyphs import GLYPHS, stencil
from art.currency._treasure import coin, gem
from draw import (BLUE, BRASS, BRASS_LIP, GREEN, INK, QUIET, RUBY, TEXT, VIOLET, circle, darker,
                  gloss, linear, place, svg)

SIZE = 64
FLAT_INKS = {"light": TEXT, "dark": INK, "quiet": QUIET}
PROVIDERS = {
    "google": (RUBY, "language"),
    "facebook": (BLUE, "friends"),
    "apple": (("#77738a", "#35323f"), "phone"),
    "email": (VIOLET, "mail"),
    "guest": (GREEN, "profile"),
    "publisher": (("#ffb457", "#d9641a"), "crown"),
}


def icon(*body):
    return svg(SIZE, SIZE, *body, view=(48, 48))


def button(colours, glyph):
    return (circle(24, 25, 22, darker(colours[1])) + circle(24, 23, 22, linear(*colours))
            + gloss(24, 12, 15, 9, 0.3) + place(stencil(GLYPHS[glyph], TEXT), 9, 8, 30 / 48))


def generate():
    for name, glyph in GLYPHS.items():
        lip = place(stencil(glyph, BRASS_LIP), 0, 1.2)
        yield name, icon(lip, stencil(glyph, linear("#fff0b4", *BRASS)))
        for folder, ink in FLAT_INKS.items():
            yield f"{folder}/{name}", icon(stencil(glyph, ink))
    for name, (colours, glyph) in PROVIDERS.items():
        yield f"provider_{name}", icon(button(colours, glyph))
    yield "add", icon(button(GREEN, "plus"))
    yield "accept", icon(button(GREEN, "check"))
    yield "decline", icon(button(RUBY, "close"))
    yield "coin", icon(place(coin(), 24, 24, 0.75))
    yield "gem", icon(place(gem(), 24, 23, 0.75))
