"""The mail's envelopes: sealed and unread, opened, and sealed with a gift inside."""

from draw import (BRASS, BRASS_LIP, IVORY, RUBY, TEAL, circle, darker, group, line, linear, path,
                  place, shadow, sparkle, star, svg)

SIZE = 96


def envelope(opened=False):
    back = path("M10 34H86V80Q86 84 82 84H14Q10 84 10 80Z", linear(*IVORY),
                stroke=darker(IVORY[1], 0.35), stroke_width=2.5, stroke_linejoin="round")
    folds = line("M10 82L40 58M86 82L56 58", darker(IVORY[1], 0.3), 2.5)
    if opened:
        flap = path("M10 34L48 8L86 34Z", linear(IVORY[1], darker(IVORY[1], 0.15)),
                    stroke=darker(IVORY[1], 0.35), stroke_width=2.5, stroke_linejoin="round")
        letter = path("M20 20H76V62H20Z", "#ffffff", stroke=darker(IVORY[1], 0.2), stroke_width=1.5)
        lines = line("M28 30H68M28 38H62M28 46H66", TEAL[1], 2.5)
        front = path("M10 36L48 62L86 36V80Q86 84 82 84H14Q10 84 10 80Z", linear(*IVORY),
                     stroke=darker(IVORY[1], 0.35), stroke_width=2.5, stroke_linejoin="round")
        return group(flap, letter, lines, front, folds, filter=shadow(3, 2, 0.45))
    flap = path("M10 34L48 62L86 34Z", linear("#ffffff", IVORY[1]),
                stroke=darker(IVORY[1], 0.35), stroke_width=2.5, stroke_linejoin="round")
    return group(back, folds, flap, filter=shadow(3, 2, 0.45))


def seal(colours):
    return group(star(48, 60, 13, linear(*colours), stroke=darker(colours[1], 0.3),
                      stroke_width=1.5),
                 circle(48, 60, 6, darker(colours[1], 0.15)),
                 circle(46, 58, 2.2, "#ffffff", opacity=0.55))


def gift_seal():
    box = path("M37 56H59V72H37Z", linear(*RUBY), stroke=darker(RUBY[1], 0.3), stroke_width=1.5)
    lid = path("M35 50H61V57H35Z", linear(*RUBY), stroke=darker(RUBY[1], 0.3), stroke_width=1.5)
    ribbon = path("M46 50H50V72H46Z", linear(*BRASS))
    bow = path("M48 50C42 40 34 46 40 50ZM48 50C54 40 62 46 56 50Z", linear(*BRASS),
               stroke=BRASS_LIP, stroke_width=1.2)
    return group(box, lid, ribbon, bow, sparkle(66, 46, 5), sparkle(30, 52, 3.5))


def notice():
    """A scroll from the operators, with its seal."""
    sheet = path("M22 20H70V78H22Z", linear(*IVORY), stroke=darker(IVORY[1], 0.35), stroke_width=2.5,
                 stroke_linejoin="round")
    rolls = group(*(path(f"M16 {y - 7}H76Q82 {y} 76 {y + 7}H16Q10 {y} 16 {y - 7}Z",
                         linear(*BRASS), stroke=BRASS_LIP, stroke_width=2) for y in (18, 80)))
    lines = line("M30 34H62M30 44H58M30 54H62", TEAL[1], 2.5)
    return group(sheet, lines, rolls, seal(RUBY), filter=shadow(3, 2, 0.45))


def generate():
    yield "envelope", svg(SIZE, SIZE, envelope(), seal(RUBY))
    yield "envelope_open", svg(SIZE, SIZE, envelope(opened=True))
    yield "envelope_gift", svg(SIZE, SIZE, envelope(), gift_seal())
    yield "notice", svg(SIZE, SIZE, place(notice(), 0, 0))
    # A letterbox with nothing in it, for the empty mail.
    yield "empty", svg(SIZE, SIZE, envelope(opened=True),
                       line("M34 72H62", darker(IVORY[1], 0.4), 2.5))
