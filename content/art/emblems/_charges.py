"""Heraldic figures in one colour, as stencils on the icons' 48-unit grid."""

from art.icons._glyphs import CUT, GLYPHS, box, cut, dot, eight, five, pen, solid
from draw import mirrored, path, place

FROND = path("M0 0Q8-11 21-1Q10-4 0 0Z", "#fff", stroke="#fff", stroke_width=1.5,
             stroke_linejoin="round")

CHARGES = {
    "falcon":
    mirrored(
        solid(
            "M24 20L20 19Q10 16 2 6Q2 15 7 18L3 18Q5 24 11 25L8 26Q12 31 20 29L21 34"
            "L16 43L21 42L24 46Z",
            rounding=1), 24) + solid("M20 20Q18 8 25 8Q30 8 31 14L27 13.5L28 20Z", rounding=1)
    + dot(25.5, 11, 1, CUT),
    "palm":
    mirrored(
        "".join(
            place(FROND, 24, 17, scale, turn)
            for turn, scale in ((-48, 0.8), (-6, 0.95),
                                (38, 0.8))), 24) + solid("M23 17H25L27.5 42H20.5Z", rounding=1)
    + pen("M11 44Q24 39 37 44", 3) + cut("M20 27H28M20 32H28M20 37H28", 0.9),
    "camel":
    solid(
        "M3 12L8 8H12L13 18Q14 22 17 21Q21 20 23 14Q28 7 33 15Q41 18 41 25L40 32"
        "L42 43H39L36 33L35 43H32"
        "L33 29Q28 31 23 30L23 43H20L19 33L17 43H14L17 29Q9 28 8 15H4Z", rounding=1.4)
    + pen("M41 22Q45 25 44 31", 1.5) + dot(9, 11, 0.9, CUT),
    "dhow":
    solid("M3 31L12 35H36L45 30L39 42H12Z", rounding=1.5)
    + solid("M40 3Q34 18 39 30H8Q18 12 40 3Z", rounding=1) + cut("M27 8V32", 3.2)
    + pen("M27 5V35", 1.5) + cut("M12 38.5H38", 0.9),
    "dallah":
    solid(
        "M18 15H30C26 24 30 28 33 35Q35 41 32 44H16Q13 41 15 35C18 28 22 24 18 15Z"
        "M19 12Q20 8 23 7L24 2L25 7Q28 8 29 12ZM20 26C11 25 13 16 4 16C9 10 15 14 19 19Z",
        rounding=1) + pen("M30 18C44 12 42 32 33 35", 2.4) + eight(24, 36, 4, CUT),
    "horse":
    solid("M14 43C13 34 22 30 23 23Q19 25 16 25L11 29Q6 28 6 24L16 11L17 4L22 8C38 8 42 26 38 43Z",
          rounding=1.5) + dot(18, 15.5, 1.5, CUT) + cut("M26 12C34 17 36 28 33 40", 1.3),
    "moon":
    dot(22, 24, 19) + dot(29, 21, 15.5, CUT) + five(33, 21, 8, rounding=1),
    "fort":
    solid("M5 43L7 10H10V14H13V10H16L17 22H21V19H27V22H31L32 10H35V14H38V10H41L43 43Z",
          rounding=1.2) + solid("M19.5 45V35Q20 31 24 28Q28 31 28.5 35V45Z", CUT, 0.5)
    + cut("M11.5 20V24M36.5 20V24", 2.2),
    "oryx":
    mirrored(pen("M22 17Q20 8 15 2", 2) + solid("M20 20Q13 13 7 15Q10 22 19 23Z", rounding=1), 24)
    + solid("M19 17H29Q32 26 28 35L27 43Q24 46 21 43L20 35Q16 26 19 17Z", rounding=1.5)
    + mirrored(cut("M20.3 25L21.8 28", 1.7), 24) + cut("M22.5 41H25.5", 1.7),
    "pearl":
    "".join(
        place(
            solid("M0 0L-4.5-28Q0-34 4.5-28Z", rounding=1)
            + cut("M0 0L-5-29M0 0L5-29", 0.9), 24, 38, 0.9, turn)
        for turn in (-48, 48, -32, 32, -16, 16, 0))
    + solid("M7 36H41Q36 45 24 45T7 36Z", rounding=1) + dot(24, 31, 8.5, CUT) + dot(24, 31, 6.5),
    "sweet":
    place(
        dot(0, 0, 11) + cut("M-5-9Q2 0-5 9M3-10Q10 0 3 10", 1.6)
        + mirrored(solid("M13 0L22-8L20 0L22 8Z", rounding=2)), 24, 24, turn=-25),
    "flame":
    solid("M24 3C27 14 39 19 39 30A15 15 0 0 1 9 30Q9 22 14 17Q15 22 18 23Q16 12 24 3Z", rounding=1)
    + solid("M24 26C34 36 29 41 24 41S15 36 24 26Z", CUT, 0.5),
    "tent":
    solid("M24 10Q32 20 42 23L45 41H3L6 23Q16 20 24 10Z", rounding=1.5) + pen("M24 10V3", 1.5)
    + box(24, 2.5, 8, 4, 1) + solid("M24 22Q26 36 33 43H15Q22 36 24 22Z", CUT, 0.5),
    "swords":
    GLYPHS["swords"],
    "bolt":
    GLYPHS["bolt"],
    "cards":
    GLYPHS["cards"],
    "ball":
    GLYPHS["activity"],
}
