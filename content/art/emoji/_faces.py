"""Round faces, about the origin and 88 units across."""

from art.gifts._objects import heart
from draw import (BLUE, circle, clip, ellipse, gloss, group, line, linear, mirrored, path, place,
                  radial, rect, star, text)

INK = "#5a2a0c"
YELLOW = ("#fff08a", "#ffc933", "#ec8f14")
RED = ("#ffa070", "#f5553d", "#c0222a")
PALE = ("#c9f0ff", "#ffd95a", "#ec9f24")


def head(colours=YELLOW):
    return circle(0, 0, 42, radial(*colours, centre=(0.42, 0.3), radius=0.75)) + gloss(
        0, -27, 22, 12, 0.4)


def stroke(d, width=4):
    return line(d, INK, width)


def drop(x, y, scale=1.0, turn=0):
    return place(path("M0-11C9 2 8 10 0 10S-9 2 0-11Z", linear("#c9f0ff", BLUE[0], BLUE[1])), x, y,
                 scale, turn)


def open_mouth(d):
    inside = group(rect(-30, 0, 60, 15, "#fff"), ellipse(0, 33, 13, 9, "#f0566a"),
                   clip_path=clip(path(d, "#000")))
    return path(d, INK, stroke=INK, stroke_width=2, stroke_linejoin="round") + inside


EYE = ellipse(-14, -8, 4.6, 7, INK) + circle(-15, -11, 1.6, "#fff")
EYES = mirrored(EYE)
WIDE = mirrored(circle(-15, -8, 10, "#fff") + circle(-14, -7, 4.5, INK))
GLAD = mirrored(stroke("M-23-6Q-15-17-7-6"))
SHUT = mirrored(stroke("M-23-6Q-15 1-7-6"))
WINK = EYE + stroke("M8-7Q15-13 23-7")
WORRIED = mirrored(stroke("M-26-17Q-16-18-10-25", 3))
CHEEKS = mirrored(ellipse(-27, 7, 8, 5, "#ff6a5c", opacity=0.55))
SMILE = stroke("M-19 13Q0 31 19 13")
FROWN = stroke("M-14 24Q0 12 14 24")
GRIN = open_mouth("M-25 7Q0 11 25 7Q22 32 0 32Q-22 32-25 7Z")
SHADES = mirrored(
    path("M-37-17H0V-12H-4Q-5 4-19 4Q-34 4-34-11H-37Z", "#221826")
    + line("M-26-4L-18-12", "#fff", 2.4, opacity=0.45))

FACES = {
    "smile":
    head() + EYES + SMILE,
    "grin":
    head() + GLAD + GRIN,
    "laugh":
    place(head() + mirrored(stroke("M-23-16L-9-9L-23-3")) + GRIN + mirrored(drop(-36, 6, 1, 40)),
          turn=-12),
    "wink":
    head() + WINK + stroke("M-15 17Q6 29 21 10"),
    "love":
    head() + mirrored(place(heart(), -17, -9, 0.33, -10))
    + open_mouth("M-18 12H18Q16 31 0 31Q-16 31-18 12Z"),
    "cool":
    head() + SHADES + stroke("M-12 20Q6 28 19 14"),
    "blush":
    head() + GLAD + CHEEKS + stroke("M-11 16Q0 25 11 16"),
    "tongue":
    head() + WINK + path("M-9 18H11V29A10 10 0 0 1-9 29Z", "#f0566a")
    + stroke("M-21 12Q0 25 21 12"),
    "starry":
    head() + mirrored(star(-17, -10, 14, "#e0456a", 5, 0.5)) + GRIN,
    "doubt":
    head() + EYES + stroke("M-23-19H-8M7-24Q16-31 25-22", 3) + stroke("M-11 21L13 16"),
    "shock":
    head(PALE) + WIDE + ellipse(0, 22, 9, 12, INK),
    "sweat":
    head() + EYES + WORRIED + rect(-21, 12, 42, 15, "#fff", 7.5, stroke=INK, stroke_width=2.6)
    + stroke("M-10 13V26M0 13V26M10 13V26", 1.6) + drop(32, -22, 1.1),
    "sad":
    head() + EYES + WORRIED + FROWN + drop(-21, 10, 0.8),
    "cry":
    head() + mirrored(rect(-26, -4, 12, 42, linear("#c9f0ff", BLUE[0]), 5)) + SHUT + WORRIED
    + path("M-10 27Q-10 10 0 10T10 27Z", INK),
    "angry":
    head(RED) + place(EYES, 0, 5) + mirrored(stroke("M-26-18L-7-9", 5)) + FROWN,
    "sleep":
    head() + place(SHUT, 0, 4) + ellipse(0, 21, 5, 6, INK) + text("z", 23, -17, 22, BLUE[1])
    + text("Z", 37, -26, 25, BLUE[0]),
}
