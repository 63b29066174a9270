"""The backs of the cards."""

from draw import (BRASS, BRASS_LIP, IVORY, around, circle, clip, darker, ellipse, group,
                  lattice_paint, line, linear, mirrored, path, place, rect, sparkle, star,
                  star_outline)
from tabletop import ball, card, halo, scatter, tile

GOLD = linear(*BRASS)


def back(colours, *body, edge=IVORY[1]):
    inner = rect(-54, -79.5, 108, 157.5, linear(*colours), 8)
    return card(rect(-59, -83, 118, 168, darker(edge, 0.4), 12), rect(-59, -84.5, 118, 167, edge,
                                                                      12), inner,
                group(*body, clip_path=clip(inner)),
                rect(-49, -74.5, 98, 147.5, "none", 5, stroke=BRASS[0], stroke_width=1.2))


def fill(paint, opacity):
    return rect(-60, -85, 120, 170, paint, opacity=opacity)


def corners(body):
    return mirrored(place(body, 38, -63) + place(body, 38, 62))


def rosette(colour):
    return (star(0, 0, 36, darker(colour, 0.4), stroke=BRASS[0], stroke_width=2)
            + star(0, 0, 24, GOLD, turn=22.5) + star(0, 0, 11, colour))


def palm():
    frond = path("M0 0Q18-20 40-2Q20-9 0 0Z", "#17402c")
    crown = mirrored("".join(place(frond, turn=turn) for turn in (-52, -18, 18)))
    return (halo(0, 8, 60, "#fff0b0") + circle(0, 8, 27, "#ffe9a0")
            + path("M-60 44Q-20 26 20 46T70 40V90H-60Z", "#c9772e")
            + path("M-4 62Q4 20-2-22H3Q12 20 6 62Z", "#4a2505") + place(crown, 0, -22)
            + path("M-60 66Q10 46 60 62V90H-60Z", "#8a4718"))


def falcon():
    wing = "".join(
        place(path("M0 0Q20-9 42 0Q22 8 0 0Z", GOLD, stroke=BRASS_LIP, stroke_width=0.7), 5, 0, 1
              - i * 0.07, -58 + i * 19) for i in range(6))
    tail = "".join(
        place(ellipse(0, 17, 4.5, 17, GOLD, stroke=BRASS_LIP, stroke_width=0.7), 0, 16, turn=turn)
        for turn in (-20, 20, 0))
    return (around(path("M0 0L-9-110H9Z", "#ffffff", opacity=0.07), 16) + mirrored(wing) + tail
            + path("M-9-14Q-10-32 2-31Q13-30 13-20L7-22Q16 6 0 27Q-15 8-9-14Z", linear(*IVORY))
            + circle(3, -25, 1.7, "#2b1622") + line("M-4-4l4 4 4-4M-4 5l4 4 4-4", BRASS[1], 1.4))


def midnight():
    stars = scatter(46, 80, lambda x, y, dice: sparkle(x, y, dice.uniform(1.2, 4), "#dfe6ff"))
    return (
        stars + halo(0, -12, 50, "#8fa0ff", 0.6)
        + path("M10-40A29 29 0 1 0 27 2A24 24 0 0 1 10-40Z", GOLD) + sparkle(17, -19, 9, BRASS[0])
        + path("M-60 90V58H-42V36l4-9 4 9V58H-20Q-22 42 0 32Q22 42 20 58H34V42l4-9 4 9V58H60V90Z",
               "#0b0a2a"))


def pearl():
    scales = tile(
        20, 20, line("M0 0a10 10 0 0 0 20 0M-10 10a10 10 0 0 0 20 0a10 10 0 0 0 20 0", "#ffffff",
                     1))
    shell = "".join(
        place(
            path("M0 0L-9-44Q0-56 9-44Z", linear("#ffe9ee", "#e79ab2"), stroke="#b9688a",
                 stroke_width=0.8), 0, 22, 0.95, turn) for turn in (-60, 60, -40, 40, -20, 20, 0))
    return (fill(scales, 0.25) + shell + path("M-36 16Q0 46 36 16Q0 6-36 16Z", "#f5c3d0")
            + ball(0, 9, 13, "#f4eefc") + sparkle(11, -2, 7))


def royal():
    quilt = tile(18, 18, line("M0 0H18M0 0V18", BRASS[0], 1.2), circle(9, 9, 1.2, BRASS[0]),
                 turn=45)
    crown = (path("M-24 15L-30-14L-14-2L0-23L14-2L30-14L24 15Z", GOLD)
             + rect(-24, 16, 48, 7, GOLD, 2) + mirrored(circle(30, -16, 3.5, IVORY[0]))
             + circle(0, -25, 4, IVORY[0]) + ball(0, 5, 5, "#e0456a"))
    return (fill(quilt, 0.4) + ellipse(0, 0, 40, 46, "#2a1260", stroke=BRASS[0], stroke_width=2.5)
            + crown + corners(star(0, 0, 7, GOLD)))


def generate():
    parquet = tile(24, 24, rect(0, 0, 12, 12, "#3d1d08"), rect(12, 12, 12, 12, "#3d1d08"), turn=45)
    yield "boardbrown", back(("#a2602a", "#6a3814"), fill(parquet, 0.22), rosette("#7a4018"),
                             corners(star(0, 0, 6, GOLD)))
    facets = around(
        path("M0 0L-10-24H10Z", "#ff7d98") + place(path("M0 0L-10-24H10Z", "#c51f4a"), turn=45), 4)
    rings = "".join(
        line(f"M0-{r * 1.4}L{r} 0L0 {r * 1.4}L-{r} 0Z", BRASS[0], 1, opacity=0.45)
        for r in range(36, 110, 11))
    yield "ruby", back(("#c22e56", "#7a1233"), rings, star(0, 0, 35, GOLD), facets,
                       star(0, 0, 13, "#ff5f83", inner=0.92, turn=22.5), sparkle(-9, -11, 8))
    yield "lattice", back(("#17a394", "#0b5a5c"), fill(lattice_paint(36, IVORY[0], 1.3), 0.7),
                          circle(0, 0, 22, "#0b4a4e", stroke=BRASS[0], stroke_width=2),
                          line(star_outline(0, 0, 16), BRASS[0], 2))
    yield "palm", back(("#e2566a", "#ffb552"), palm())
    yield "falcon", back(("#1d6b48", "#0c3325"), falcon())
    yield "midnight", back(("#141550", "#4a3a9c"), midnight(), edge="#c3c9ee")
    yield "pearl", back(("#4cc4dc", "#1b649f"), pearl(), edge="#fdf1f4")
    yield "royal", back(("#6a3fc4", "#341774"), royal(), edge="#f2c45a")
