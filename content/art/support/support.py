"""The support desk's pictures: the help centre's buoy, an article, the conversation's bubbles,
and the two faces of a conversation, the desk's and the player's."""

from draw import (BRASS, BRASS_LIP, IVORY, RUBY, TEAL, VIOLET, circle, darker, gloss, group, line,
                  linear, path, rect, shadow, sparkle, svg, text)

SIZE = 96


def buoy():
    ring = circle(48, 48, 34, "none", stroke=RUBY[0], stroke_width=18)
    bands = group(*(path(d, linear(*IVORY)) for d in (
        "M36 16L60 16L56 31L40 31Z", "M36 80L60 80L56 65L40 65Z",
        "M16 36L16 60L31 56L31 40Z", "M80 36L80 60L65 56L65 40Z")))
    rim = group(circle(48, 48, 43, "none", stroke=darker(RUBY[1], 0.3), stroke_width=2),
                circle(48, 48, 25, "none", stroke=darker(RUBY[1], 0.3), stroke_width=2))
    mark = text("?", 48, 60, 34, linear(*BRASS), stroke=BRASS_LIP, stroke_width=1.5)
    return group(ring, bands, rim, mark, gloss(36, 22, 12, 5), filter=shadow(3, 2, 0.45))


def article():
    sheet = path("M20 10H62L76 24V86H20Z", linear(*IVORY), stroke=darker(IVORY[1], 0.35),
                 stroke_width=2.5, stroke_linejoin="round")
    corner = path("M62 10V24H76Z", darker(IVORY[1], 0.15), stroke=darker(IVORY[1], 0.35),
                  stroke_width=2, stroke_linejoin="round")
    heading = line("M30 32H58", TEAL[1], 4)
    lines = line("M30 46H66M30 56H62M30 66H66M30 76H50", darker(IVORY[1], 0.4), 2.5)
    return group(sheet, corner, heading, lines, filter=shadow(3, 2, 0.45))


def bubble(x, y, width, height, colours, tail_left=True):
    tail = (f"M{x + 12} {y + height - 2}L{x + 6} {y + height + 12}L{x + 24} {y + height - 2}Z"
            if tail_left else
            f"M{x + width - 12} {y + height - 2}L{x + width - 6} {y + height + 12}"
            f"L{x + width - 24} {y + height - 2}Z")
    edge = darker(colours[1], 0.3)
    return group(path(tail, linear(*colours), stroke=edge, stroke_width=2),
                 rect(x, y, width, height, linear(*colours), radius=14, stroke=edge,
                      stroke_width=2))


def chat():
    back = bubble(34, 14, 52, 34, VIOLET, tail_left=False)
    front = bubble(10, 40, 56, 36, TEAL)
    dots = group(*(circle(24 + 14 * i, 58, 4, "#ffffff") for i in range(3)))
    return group(back, front, dots, sparkle(80, 62, 4), filter=shadow(3, 2, 0.45))


def face(colours, headset=False):
    body = path("M18 88Q18 60 48 60Q78 60 78 88Z", linear(*colours),
                stroke=darker(colours[1], 0.3), stroke_width=2.5)
    head = circle(48, 38, 19, linear("#ffe0c2", "#e8b48c"), stroke="#a86d45", stroke_width=2.5)
    parts = [body, head, gloss(42, 28, 7, 4)]
    if headset:
        parts += [path("M27 38Q27 14 48 14Q69 14 69 38", "none", stroke=darker(BRASS[1], 0.2),
                       stroke_width=5, stroke_linecap="round"),
                  rect(22, 32, 10, 16, linear(*BRASS), radius=4, stroke=BRASS_LIP, stroke_width=1.5),
                  rect(64, 32, 10, 16, linear(*BRASS), radius=4, stroke=BRASS_LIP, stroke_width=1.5),
                  line("M30 48Q34 58 44 56", darker(BRASS[1], 0.2), 3)]
    return group(*parts, filter=shadow(3, 2, 0.45))


def generate():
    yield "help", svg(SIZE, SIZE, buoy())
    yield "article", svg(SIZE, SIZE, article())
    yield "chat", svg(SIZE, SIZE, chat())
    yield "agent", svg(SIZE, SIZE, face(TEAL, headset=True))
    yield "player", svg(SIZE, SIZE, face(VIOLET))
