"""The login calendar's heading picture and the gift code ticket."""

from draw import (BRASS, BRASS_LIP, IVORY, RUBY, TEAL, circle, darker, group, line, linear, path,
                  rect, shadow, sparkle, star, svg)


def ticket():
    """A brass ticket with a torn stub, a star seal and the dashes of a code."""
    body = ("M14 22H136Q142 22 142 28V44A10 10 0 0 0 142 68V84Q142 90 136 90H14Q8 90 8 84V68"
            "A10 10 0 0 0 8 44V28Q8 22 14 22Z")
    holes = "".join(circle(104, y, 2.2, darker(BRASS[1], 0.35)) for y in range(30, 86, 8))
    dashes = "".join(rect(24 + 15 * i, 64, 11, 5, darker(BRASS[1], 0.45), 2) for i in range(5))
    return svg(150, 112, group(
        path(body, linear(*BRASS), stroke=BRASS_LIP, stroke_width=2.5)
        + path("M14 28H98V84H14Z", "none", stroke="#ffffff", stroke_width=1.5, opacity=0.35)
        + holes + dashes
        + rect(22, 34, 70, 20, linear(*RUBY), 5, stroke=darker(RUBY[1], 0.4), stroke_width=1.5)
        + star(123, 56, 13, linear(*TEAL), points=5, inner=0.5, stroke=darker(TEAL[1], 0.4),
               stroke_width=1.5)
        + sparkle(132, 20, 7) + sparkle(18, 96, 5), filter=shadow(2, 1.5)))


def calendar():
    """A calendar page with seven marks, the last one a star, and a ribbon across its top."""
    marks = ""
    for day in range(7):
        x, y = 40 + (day % 4) * 27, 78 + (day // 4) * 28
        if day == 6:
            marks += star(x, y, 12, linear(*BRASS), points=5, inner=0.5, stroke=BRASS_LIP)
        elif day < 3:
            marks += circle(x, y, 10, linear(*TEAL)) + line(
                f"M{x - 5} {y}L{x - 1} {y + 4}L{x + 6} {y - 4}", "#ffffff", 2.5)
        else:
            marks += circle(x, y, 10, "none", stroke=darker(IVORY[1], 0.35), stroke_width=2)
    rings = "".join(rect(x, 24, 6, 18, linear("#f4f7fb", "#9aa7ba"), 3) for x in (50, 77, 104))
    return svg(160, 140, group(
        rect(22, 32, 116, 98, linear(*IVORY), 10, stroke=darker(IVORY[1], 0.4), stroke_width=2)
        + rect(22, 32, 116, 26, linear(*RUBY), 10) + rect(22, 48, 116, 10, RUBY[1])
        + rings + marks + sparkle(140, 26, 8) + sparkle(16, 120, 5), filter=shadow(2, 1.5)))


def generate():
    yield "redeem_ticket", ticket()
    yield "seven_days", calendar()
    yield "seven_days_claimed", svg(48, 48, circle(24, 24, 20, linear(*TEAL), stroke="#ffffff",
                                             stroke_width=3)
                                    + line("M14 25L21 32L34 17", "#ffffff", 5))
