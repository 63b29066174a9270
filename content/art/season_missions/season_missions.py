"""A badge for each kind of mission of the season pass, so that a row says at a glance what it
asks: a coloured disc with a hexagonal rim and the mission's glyph."""

from art.currency._treasure import coin, gem
from art.icons._glyphs import GLYPHS, stencil
from draw import (BLUE, BRASS, BRASS_LIP, GREEN, RUBY, TEAL, TEXT, VIOLET, circle, darker, gloss,
                  linear, path, place, svg)

# Each mission's name, and the colour and the glyph of its badge.
KINDS = {
    "win": (BRASS, "trophy"),
    "play": (TEAL, "play"),
    "gold": (RUBY, "coin"),
    "kill": (RUBY, "swords"),
    "friendly_kill": (VIOLET, "friends"),
    "swap": (BLUE, "exchange"),
    "card": (VIOLET, "cards"),
    "burn": (RUBY, "bolt"),
    "ruin": (TEAL, "shield"),
    "social": (BLUE, "chat"),
    "like": (RUBY, "heart"),
    "gift": (GREEN, "gift"),
    "advert": (GREEN, "ad"),
    "box": (BRASS, "box"),
    "gems": (VIOLET, "gem"),
    "voice": (VIOLET, "mic"),
}

RIM = "M24 1L44 12.5V35.5L24 47L4 35.5V12.5Z"


# The currencies show their own piece rather than a glyph.
PIECES = {"coin": coin, "gem": gem}


def mark(glyph):
    if glyph in PIECES:
        return place(PIECES[glyph](), 24, 23, 0.42)
    return place(stencil(GLYPHS[glyph], TEXT), 12, 11, 24 / 48)


def badge(colours, glyph):
    return (path(RIM, BRASS_LIP, transform="translate(0 1.5)") + path(RIM, linear(*BRASS))
            + circle(24, 24, 17.5, darker(colours[1], 0.2)) + circle(24, 23, 17, linear(*colours))
            + gloss(24, 15, 11, 6, 0.3) + mark(glyph))


def generate():
    for name, (colours, glyph) in KINDS.items():
        yield name, svg(64, 64, badge(colours, glyph), view=(48, 48))
