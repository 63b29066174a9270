"""The audio adverts' pictures: the speaker of the volume prompt, loud or silenced, and the disc
that the advert strip spins while a jingle plays."""

from art.icons._glyphs import GLYPHS, stencil
from draw import (BRASS, RUBY, TEAL, TEXT, VIOLET, circle, darker, gloss, group, line, linear, path,
                  place, radial, shadow, svg)

SIZE = 96


def medallion(colours):
    """A round brass-rimmed plate in the colours given, lit from above."""
    return (circle(48, 51, 42, darker(colours[1], 0.45)) + circle(48, 48, 42, linear(*BRASS))
            + circle(48, 48, 37, linear(*colours)) + gloss(48, 26, 26, 13, 0.28))


def speaker(colours):
    cone = path("M26 38H37L52 25V71L37 58H26Z", linear("#fff6e5", "#ecdfc4"))
    lip = path("M26 40H37L52 27V73L37 60H26Z", darker(colours[1], 0.4))
    return lip + cone


def waves():
    return line("M60 36Q67 48 60 60", TEXT, 5) + line("M68 29Q79 48 68 67", TEXT, 5, opacity=0.7)


def silenced():
    return (line("M60 39L76 59M76 39L60 59", darker(RUBY[1], 0.3), 8)
            + line("M60 37L76 57M76 37L60 57", TEXT, 5))


def disc():
    """A record of walnut and brass, with a note on its label."""
    grooves = "".join(
        circle(48, 48, r, "none", stroke="#3a0f2c", stroke_width=1, opacity=0.5)
        for r in (22, 27, 32, 37))
    label = (circle(48, 48, 15, linear(*BRASS)) + circle(48, 48, 12, linear(*RUBY))
             + circle(48, 48, 3, "#3a0f2c"))
    return (group(circle(48, 50, 42, "#12040f"), filter=shadow(2, 3, 0.5))
            + circle(48, 48, 42, radial("#5a2a52", "#1c0a1a")) + grooves
            + gloss(40, 26, 22, 10, 0.18) + label)


def generate():
    yield "speaker", svg(SIZE, SIZE, medallion(TEAL), speaker(TEAL), waves(), view=(96, 96))
    yield "speaker_muted", svg(SIZE, SIZE, medallion(RUBY), speaker(RUBY), silenced(),
                               view=(96, 96))
    yield "jingle", svg(SIZE, SIZE, disc(),
                        place(stencil(GLYPHS["music"], linear(*VIOLET)), 60, 6, 30 / 48),
                        place(stencil(GLYPHS["music"], linear("#fff6e5", *BRASS)), 4, 58,
                              26 / 48), view=(96, 96))
