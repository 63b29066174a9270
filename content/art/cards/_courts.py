"""The Jack, Queen and King: busts about 80 wide whose shoulders end at y = 44."""

from draw import (BRASS, BRASS_LIP, IVORY, circle, darker, ellipse, line, linear, mirrored, path,
                  star)

SKIN = linear("#f2c296", "#d99a68")
HAIR = "#2b1622"


def _bust(robe, behind, over):
    face = (ellipse(0, -4, 15, 18, SKIN)
            + mirrored(ellipse(6, -5, 1.7, 2.2, HAIR) + line("M3-10Q7-12 10-9.5", HAIR, 1.3))
            + line("M0-3L-1.5 2H1", "#b5744a", 1))
    return (behind + path("M-40 44Q-38 20-12 14H12Q38 20 40 44Z", linear(robe, darker(robe, 0.4)))
            + path("M-12 14L0 44L12 14Z", IVORY[0]) + line("M-13 15L-2 43M13 15L2 43", BRASS[1], 3)
            + mirrored(star(25, 33, 5, BRASS[0])) + face + over)


def jack(robe):
    return _bust(
        robe, ellipse(0, -6, 18, 17, HAIR),
        path("M4-26Q8-46 26-44Q22-30 4-26Z", linear(*BRASS))
        + path("M-19-11Q-24-32 0-32Q24-32 19-11Q0-20-19-11Z", robe)
        + line("M-18-14Q-4-18 10-29M18-14Q4-18-10-29", IVORY[1], 1.5)
        + circle(0, -21, 3.5, BRASS[0]) + line("M-4 7Q0 10 5 6", "#8c3a2e", 1.5))


def queen(robe):
    return _bust(
        robe, path("M0-28C-30-28-20 6-31 24Q0 34 31 24C20 6 30-28 0-28Z", HAIR),
        path("M-16-6Q-16-24 0-24Q16-24 16-6Q6-12 0-19Q-6-12-16-6Z", HAIR)
        + path("M-17-19L-20-33L-9-27L0-41L9-27L20-33L17-19Q0-26-17-19Z", linear(*BRASS),
               stroke=BRASS_LIP, stroke_width=0.8) + circle(0, -29, 2.8, robe)
        + path("M-4.5 6.5Q0 5 4.5 6.5Q0 11-4.5 6.5Z", "#c42848")
        + mirrored(circle(16, 5, 2.6, BRASS[0])))


def king(robe):
    return _bust(
        robe, path("M0-26C-26-26-20 0-28 22H28C20 0 26-26 0-26Z", IVORY[1]),
        path("M-15-2Q-16 20 0 27Q16 20 15-2Q11 6 0 3.5Q-11 6-15-2Z", HAIR)
        + line("M-4 9Q0 11 4 9", "#e9b08a", 1.6)
        + path("M-18-15L-23-38L-11-28L0-43L11-28L23-38L18-15Q0-20-18-15Z", linear(*BRASS),
               stroke=BRASS_LIP, stroke_width=0.8) + star(0, -26, 4.5, robe)
        + mirrored(circle(12, -22, 2, robe)))


COURTS = {11: jack, 12: queen, 13: king}
