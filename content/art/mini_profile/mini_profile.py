"""The player card's marks: how two players stand, and the card's actions, each a lit disc."""

from art.icons._glyphs import GLYPHS, stencil
from draw import (BRASS, GREEN, RUBY, TEAL, TEXT, VIOLET, circle, darker, gloss, linear, place,
                  sparkle, svg)

SIZE = 64
SILVER = ("#b8b2c8", "#6f6884")

# One glyph and one colour for each way that two players stand: the icons differ in shape.
FRIEND_STATES = {
    "friend_add": (GREEN, "add_friend"),
    "friend_sent": (VIOLET, "hourglass"),
    "friend_received": (BRASS, "bell"),
    "friends": (TEAL, "friends"),
}
ACTIONS = {
    "like": (RUBY, "heart"),
    "nudge": (BRASS, "bolt"),
    "nudge_waiting": (SILVER, "clock"),
    "join": (TEAL, "play"),
    "mute": (VIOLET, "sound"),
    "unmute": (SILVER, "sound_off"),
    # A seat's player in voice chat: there, speaking, their microphone off.
    "voice_on": (VIOLET, "mic"),
    "voice_speaking": (TEAL, "mic"),
    "voice_muted": (SILVER, "mic_off"),
    "report": (RUBY, "report"),
    "unblock": (GREEN, "unlock"),
    "gift": (RUBY, "gift"),
    "guild_invite": (GREEN, "guild"),
    "guild_invite_sent": (SILVER, "check"),
}


def disc(colours, glyph, ink=TEXT):
    return svg(SIZE, SIZE, circle(24, 25.5, 22, darker(colours[1])),
               circle(24, 23, 22, linear(*colours)), gloss(24, 12, 15, 9, 0.3),
               place(stencil(GLYPHS[glyph], ink), 10, 8.5, 28 / 48), view=(48, 48))


def generate():
    for name, (colours, glyph) in {**FRIEND_STATES, **ACTIONS}.items():
        yield name, disc(colours, glyph)
    # A heart already given: brass, with a glint.
    yield "liked", svg(SIZE, SIZE, circle(24, 25.5, 22, darker(BRASS[1])),
                       circle(24, 23, 22, linear(*BRASS)), gloss(24, 12, 15, 9, 0.3),
                       place(stencil(GLYPHS["heart"], linear(*RUBY)), 10, 8.5, 28 / 48),
                       sparkle(35, 13, 5), view=(48, 48))
