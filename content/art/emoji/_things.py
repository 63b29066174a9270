"""The emoji that are not faces, each about the origin and some 90 units across."""

from art.emblems._charges import CHARGES
from art.gifts._objects import gold, heart
from art.icons._glyphs import GLYPHS, stencil
from draw import (BLUE, BRASS, BRASS_LIP, GREEN, IVORY, RUBY, SEATS, SILVER, TEAL, TEXT, VIOLET,
                  WALNUT, around, circle, clip, darker, ellipse, gloss, group, line, linear,
                  mirrored, path, place, radial, rect, sparkle, star, text)
from tabletop import ball

DARK = "#2a1720"
ORANGE = ("#ffb457", "#e8641a")


def embossed(glyph, colours):
    """A stencil given a lip and a gradient."""
    return (place(stencil(glyph, darker(colours[1], 0.4)), -45, -42, 1.88)
            + place(stencil(glyph, linear(*colours)), -45, -45, 1.88))


def badge(colours, mark):
    return (circle(0, 3, 41, darker(colours[1])) + circle(0, 0, 41, linear(*colours))
            + gloss(0, -22, 27, 16, 0.3) + mark)


def eye(x, y, radius=4):
    return circle(x, y, radius, DARK) + circle(x - radius * 0.3, y - radius * 0.35, radius * 0.35,
                                               "#fff")


def camel():
    coat = linear("#f2c078", "#c9853a")
    return (path("M-15 10H15L19 45H-19Z", "#b9783a") + line("M-16 39Q0 46 16 39", RUBY[0], 6)
            + mirrored(place(ellipse(0, 0, 11, 6, "#c9853a"), -28, -29, turn=30))
            + ellipse(0, -13, 25, 26, coat)
            + path("M-11-35Q-9-47-2-41Q3-49 11-35Q0-30-11-35Z", WALNUT[1])
            + ellipse(0, 13, 27, 19, linear("#ffe2b0", "#e8b06a"))
            + mirrored(eye(-12, -15) + line("M-18-19Q-12-22-7-18M-13 4L-7 8", WALNUT[1], 2.6))
            + rect(-6, 21, 12, 7, "#fff", 2) + line("M-17 17Q0 26 17 17M0 13V21", WALNUT[1], 2.4))


def falcon():
    return (path("M-34 42C-40 0-28-38 2-38C20-38 29-26 29-14L22 8Q22 28 32 42Z",
                 linear("#a87650", "#5a341c"))
            + path("M24-8Q2-12-6 2Q-14 22-6 42H32Q20 26 24-8Z", linear(*IVORY))
            + path("M3-14Q-4 6 4 14Q12 2 14-12Z", "#4a2a16")
            + line("M4 26l3 4l3-4M14 32l3 4l3-4M-2 34l3 4l3-4", WALNUT[0], 1.8)
            + path("M24-22C42-22 47-6 40 6Q36-4 21-3Z",
                   linear(BRASS[0], BRASS[1], "#4b4348", to=(1, 0.5)))
            + circle(8, -17, 8, BRASS[0]) + eye(8, -17, 5.6) + line("M-3-26L18-21", "#4a2a16", 3.4))


def cat():
    ear = path("M-36-6L-35-40L-8-26Z", ORANGE[1]) + path("M-30-16L-30-32L-17-25Z", "#ffb0b0")
    return (mirrored(ear) + ellipse(0, 5, 40, 34, linear(*ORANGE)) + ellipse(0, 21, 18, 14, TEXT)
            + mirrored(
                eye(-16, 1, 6) + line("M-22 16L-44 12M-22 22L-43 26", TEXT, 1.6)
                + line("M0 17Q-2 27-10 23", DARK, 2) + line("M-9-26L-7-17", ORANGE[1], 3.4))
            + line("M0-27V-14", ORANGE[1], 3.4) + path("M-5 12H5L0 18Z", RUBY[0]))


def turtle():
    skin = linear("#c9ee8a", "#7ab84a")
    return (rect(-32, 10, 14, 20, skin, 6) + rect(2, 10, 14, 20, skin, 6)
            + line("M16 8L30-4", "#9bd466", 13) + circle(32, -8, 13, skin) + eye(35, -11, 3)
            + line("M34-2Q39-1 42-4", DARK, 1.6)
            + path("M-42 12C-42-40 24-40 24 12Z", linear(GREEN[1], "#146b38")) + line(
                "M-20-12H2L8 0L2 12M-20-12L-26 0L-20 12M-20-12L-24-22M2-12L6-22M-26 0H-40M8 0H22",
                GREEN[0], 2) + line("M-42 13H24", "#e8c46a", 6))


def palm():
    frond = path("M0 0Q16-22 42-2Q20-8 0 0Z", linear(*GREEN), stroke=GREEN[1], stroke_width=2,
                 stroke_linejoin="round")
    return (ellipse(0, 39, 34, 7, "#f3c26b") + path("M-4-16H4L9 39H-7Z", linear(*WALNUT))
            + line("M-4 4H5M-5 15H6M-6 26H7", WALNUT[1], 1.6) + mirrored("".join(
                place(frond, 0, -16, scale, turn)
                for turn, scale in ((-50, 0.75), (38, 0.8),
                                    (-6, 1))) + circle(-5, -10, 5, ORANGE[1])))


def sun():
    return (star(0, 0, 46, linear(*ORANGE), 12, 0.7)
            + circle(0, 0, 29, linear("#fff08a", "#ffb52e")) + mirrored(eye(-10, -4, 3.4))
            + line("M-11 9Q0 19 11 9", DARK, 3))


def fire():
    return (path("M2-45C8-22 34-14 34 12A33 32 0 0 1-32 12Q-32-6-21-18Q-19-6-12-4Q-17-28 2-45Z",
                 linear("#ff9d2e", "#e02a2a"))
            + path("M2-4C26 18 16 40 1 40S-20 26-12 12Q-10 19-5 19Q-7 6 2-4Z",
                   linear("#fff6b0", "#ffc233")))


def watermelon():

    def piece(radius, paint):
        return path(f"M-{radius} 0A{radius} {radius} 0 0 0 {radius} 0Z", paint)

    seeds = around(ellipse(0, 22, 2, 3.6, DARK), 12, start=15)
    return place(
        piece(44, linear(*GREEN)) + piece(38, "#eaffd0") + piece(35, linear("#ff7a7a", "#e8304a"))
        + group(seeds, clip_path=clip(piece(44, "#000"))), -4, -15, turn=-20)


def wrap():
    filling = "".join(
        circle(x, y, 9, colour) for x, y, colour in ((-12, -31, GREEN[0]), (12, -32, "#f0372e"),
                                                     (0, -36, WALNUT[0]), (-2, -26, WALNUT[1])))
    return place(
        filling + path("M-21-30Q0-16 21-30L16 36Q0 46-16 36Z", linear("#ffe9b8", "#e8b06a"))
        + line("M-12-12L6-17M-10-2L12-8", WALNUT[0], 2.4)
        + path("M-20 2L20 10L17 38Q0 48-17 38Z", linear(*SILVER)) + star(0, 24, 7, RUBY[0]),
        turn=28)


def ice_cream():
    return (path("M-20 0H20L0 46Z", linear("#f2c078", WALNUT[0]))
            + line("M-14 8L7 26M14 8L-7 26", WALNUT[1], 1.4)
            + path("M-22-8C-28-46 28-46 22-8C32 2 18 10 12 3Q6 14-1 4Q-8 10-13 3C-22 10-32 0-22-8Z",
                   linear("#ffc4d6", "#f0709a")) + gloss(-8, -22, 8, 7)
            + circle(4, -38, 6.5, RUBY[1]))


def cake():
    return (
        ellipse(0, 35, 44, 8, linear(*SILVER)) + rect(-34, -8, 68, 43, linear(*WALNUT), 7)
        + line("M-32 22H32", "#ffb0c4", 4) + path(
            "M-35 6Q-37-12-24-12H24Q37-12 35 6Q28 16 21 6Q14 16 7 6Q0 16-7 6"
            "Q-14 16-21 6Q-28 16-35 6Z",
            linear(*IVORY)) + rect(-3, -28, 6, 19, TEAL[0], 2) + place(fire(), 0, -36, 0.2)
        + mirrored(circle(-20, -12, 5.5, RUBY[0])))


def football():
    patch = star(0, 0, 15, DARK, 5, 0.81)
    seams = around(
        line("M0-14V-28M-24-33L0-28L24-33", DARK, 1.6) + place(patch, 0, -39, 0.9, 180), 5)
    return group(
        circle(0, 0, 41, radial("#ffffff", "#f0ecf4", "#a9a2b8", centre=(0.4, 0.32), radius=0.75)),
        patch, seams, clip_path=clip(circle(0, 0, 41, "#000")))


def trophy():
    return (mirrored(line("M-22-29H-38Q-38-4-16-2", BRASS[1], 5))
            + gold("M-5 6H5L7 22L15 29H-15L-7 22Z")
            + gold("M-26-40H26C26-6 16 10 0 10S-26-6-26-40Z") + star(0, -18, 12, BRASS_LIP, 5, 0.5)
            + rect(-23, 28, 46, 14, linear(*WALNUT), 3) + rect(-11, 32, 22, 6, BRASS[0], 1))


def medal():
    return (path("M-30-44H-10L10-8H-8Z", BLUE[1]) + path("M30-44H10L-10-8H8Z", BLUE[0])
            + circle(0, 15, 28, linear(*BRASS), stroke=BRASS_LIP, stroke_width=1.5)
            + circle(0, 15, 21, linear(BRASS[1], BRASS[0])) + text("1", 0, 27, 34, BRASS_LIP))


def target():
    rings = "".join(circle(-3, 3, 40 - i * 9, TEXT if i % 2 else RUBY[0]) for i in range(5))
    return rings + line("M-3 3L32-32", WALNUT[1], 3.5) + path(
        "M22-22L24-36L34-46L35-35L46-34L36-24Z", linear(*TEAL))


def drum():
    body = "M-28-32C-32-6-12 0-11 10L-19 41Q0 47 19 41L11 10C12 0 32-6 28-32Z"
    return (path(body, linear(TEAL[1], TEAL[0], TEAL[1], to=(1, 0)))
            + line("M-11 10H11M-18 38Q0 44 18 38", BRASS[0], 3)
            + "".join(star(x, -13 - abs(x) * 0.2, 6, BRASS[0]) for x in (-16, 0, 16))
            + ellipse(0, -33, 28, 9, linear(*IVORY), stroke=BRASS[1], stroke_width=3))


def marbles():
    return "".join(
        ball(x, y, 21, colour)
        for (x, y), colour in zip(((0, -23), (-24, 0), (24, 0), (0, 23)), SEATS))


def wheels(left, right):
    return "".join(
        circle(x, 22, 12, "#3d3644", stroke="#17101b", stroke_width=2)
        + circle(x, 22, 5.5, SILVER[0]) for x in (left, right))


def car():
    return (path("M-44 20V4Q-44-3-32-4L-22-22H12L24-5Q44-3 44 8V20Z", linear("#ff6a5c", "#c41e34"))
            + path("M-25-5L-19-17H-6V-5ZM-1-5V-17H9L17-5Z", "#c9f0ff")
            + ellipse(40, 6, 4, 3.4, BRASS[0]) + wheels(-24, 24))


def jeep():
    return (rect(-46, -8, 9, 22, "#3d3644", 3) + line("M-32-32H6M-27-32V-27M1-32V-27", SILVER[1], 3)
            + path("M-39 19V-23Q-39-28-34-28H12L21-8L41-5Q44-4 44 0V19Z", linear(*IVORY))
            + path("M-34-9V-22H-15V-9ZM-10-9V-22H8L14-9Z", BLUE[1])
            + line("M-37 1H36", ORANGE[1], 3) + wheels(-20, 26))


def dhow():
    return (line("M6-38V20", WALNUT[0], 3)
            + path("M32-44Q20-14 30 11H-32Q-12-26 32-44Z", linear(*IVORY))
            + line("M-34 11Q-12-26 34-45", WALNUT[0], 2)
            + path("M-42 10L-24 18H24L44 8L30 36H-26Z", linear(*WALNUT))
            + line("M-27 24H29", BRASS[0], 2)
            + line("M-42 37q7-7 14 0t14 0t14 0t14 0t14 0t14 0", BLUE[0], 6))


def rocket():
    return place(
        place(fire(), 0, 36, 0.36, 180)
        + mirrored(path("M-13 2Q-30 14-27 33L-10 22Z", linear(*RUBY)))
        + path("M0-50C22-30 20 4 12 26H-12C-20 4-22-30 0-50Z", linear(*SILVER, to=(1, 0)))
        + path("M0-50Q11-40 14-27H-14Q-11-40 0-50Z", RUBY[0])
        + circle(0, -9, 8, linear(*BLUE), stroke=BRASS[1], stroke_width=3), turn=42)


def tent():
    cloth = "M0-28Q16-10 36-4L43 34H-43L-36-4Q-16-10 0-28Z"
    stripes = "".join(path(f"M0-60L{x} 34h11Z", RUBY[0]) for x in range(-72, 70, 22))
    return (ellipse(0, 35, 47, 7, "#f3c26b") + line("M0-26V-43", WALNUT[0], 2.4)
            + path("M1-44L17-39L1-34Z", TEAL[0]) + path(cloth, linear(*IVORY))
            + group(stripes, clip_path=clip(path(cloth, "#000")))
            + path("M0-4Q4 22 17 34H-17Q-4 22 0-4Z", "#4a2505"))


def carpet():
    shape = "M-20-20Q-4-30 12-20T44-20L24 18Q8 28-8 18T-42 18Z"
    return (place(line(shape, BRASS[0], 9, stroke_dasharray="0.1 5"), scale=0.96)
            + path(shape, linear(*RUBY)) + place(line(shape, BRASS[0], 2.6), scale=0.74)
            + group(star(0, 0, 12, TEAL[0]), transform="skewX(-24) scale(1 0.8)")
            + sparkle(-32, -28, 8, BRASS[0]) + sparkle(32, 32, 7, BRASS[0]))


def balloon():
    skin = "M0-45C44-45 42-6 11 19H-11C-42-6-44-45 0-45Z"
    return (line("M-9 18L-7 32M9 18L7 32", TEXT, 1.6) + rect(-10, 30, 20, 14, linear(*WALNUT), 3)
            + path(skin, linear(*VIOLET))
            + group(path(skin, linear(*BRASS)), transform="scale(0.64 1)")
            + group(path(skin, linear(*RUBY)), transform="scale(0.24 1)"))


def lamp():
    return (line("M26 2C52-12 48 24 24 20", BRASS[1], 4.5) + gold("M-2 26H14L22 37H-10Z")
            + gold("M-45-6Q-30-6-16 4H32C32 36-20 38-30 8Q-34 0-45-6Z")
            + gold("M-8 4Q-6-8 7-9Q20-8 22 4Z") + circle(7, -12, 4, RUBY[0])
            + line("M-41-14C-46-30-22-22-22-34Q-22-42-8-40", VIOLET[0], 6) + sparkle(16, -32, 8))


def bomb():
    return (line("M18-20Q22-38 33-33", "#e8c48a", 3.5)
            + place(rect(-9, -8, 18, 14, SILVER[1], 3), 14, -17, turn=35) + circle(
                -6, 11, 32, radial("#8a84a0", "#3d3650", "#221c30", centre=(0.35, 0.3), radius=0.7),
                stroke="#6d6784") + star(35, -34, 12, linear("#fff08a", ORANGE[1]), 7, 0.45))


def broken_heart():
    crack = "M0-45V-20L-8-6L6 4L-4 18L0 45"
    return "".join(
        place(group(heart(), clip_path=clip(path(f"{crack}H{side * 50}V-45Z", "#000"))), side
              * 4, 2, 0.92, side * 8) for side in (-1, 1))


def symbol(name, colours):
    return embossed(GLYPHS[name], colours)


def moon():
    return embossed(CHARGES["moon"], BRASS)
