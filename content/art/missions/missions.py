"""The rewards that a mission notice shows, one per kind, each in a 64-unit square."""

from draw import (BRASS, BRASS_LIP, INK, TEAL, VIOLET, circle, darker, group, linear, path, rect,
                  shadow, sparkle, star, svg)

SIZE = 64


def coin(x, y, radius):
    return (circle(x, y, radius, linear(*BRASS), stroke=BRASS_LIP, stroke_width=2)
            + star(x, y, radius * 0.5, BRASS_LIP, points=8, inner=0.55, opacity=0.6))


def currency():
    return svg(SIZE, SIZE, group(coin(24, 40, 14) + coin(40, 34, 14) + coin(32, 22, 14),
                                 filter=shadow(1.5, 1.5, 0.4)) + sparkle(50, 12, 5))


def gems():
    stone = "M32 10L50 24L32 56L14 24Z"
    return svg(SIZE, SIZE, group(
        path(stone, linear(*TEAL), stroke=darker(TEAL[1], 0.4), stroke_width=2)
        + path("M14 24H50L32 56Z", darker(TEAL[1], 0.15), opacity=0.5)
        + path("M24 17L32 24L40 17", "none", stroke="#ffffff", stroke_width=1.5, opacity=0.7),
        filter=shadow(1.5, 1.5, 0.4)) + sparkle(50, 12, 5))


def tickets():
    body = "M10 20H54V28A4 4 0 0 0 54 36V44H10V36A4 4 0 0 0 10 28Z"
    return svg(SIZE, SIZE, group(
        path(body, linear(*VIOLET), stroke=darker(VIOLET[1], 0.4), stroke_width=2,
             transform="rotate(-12 32 32)")
        + path("M24 22V42", "none", stroke="#ffffff", stroke_width=1.5, stroke_dasharray="3 3",
               transform="rotate(-12 32 32)")
        + star(40, 31, 7, linear(*BRASS), points=5, inner=0.48, transform="rotate(-12 32 32)"),
        filter=shadow(1.5, 1.5, 0.4)))


def generate():
    yield "currency", currency()
    yield "coins", currency()
    yield "gems", gems()
    yield "tickets", tickets()
    yield "reward", svg(SIZE, SIZE, group(rect(12, 24, 40, 30, linear(*BRASS), 6,
                                               stroke=BRASS_LIP, stroke_width=2)
                                          + rect(28, 24, 8, 30, INK, 0, opacity=0.3),
                                          filter=shadow(1.5, 1.5, 0.4)))
