"""Things of the majlis, in full colour, each about the origin and some 90 units across."""

from art.currency._treasure import gem
from draw import (BLUE, BRASS, BRASS_LIP, GREEN, IVORY, RUBY, TEAL, WALNUT, circle, darker, ellipse,
                  gloss, line, linear, mirrored, path, place, radial, rect, sparkle, star)

POLISHED = linear("#e39a25", "#fff3b8", BRASS[1], "#b56d10", to=(1, 0))
HEART = "M0 38C-30 18-42 2-42-13C-42-38-10-44 0-20C10-44 42-38 42-13C42 2 30 18 0 38Z"


def gold(d):
    return path(d, POLISHED, stroke=BRASS_LIP, stroke_width=1.4, stroke_linejoin="round")


def steam(x, y):
    return line(f"M{x} {y}q-5-6 0-11t0-11", "#fff6e5", 2.6, opacity=0.7)


def crown():
    tips = "".join(
        circle(x, y, 4.5, linear(*BRASS), stroke=BRASS_LIP)
        for x, y in ((-42, -16), (-22, -25), (0, -35), (22, -25), (42, -16)))
    return (path("M-32 10C-36-30 36-30 32 10Z", linear(*RUBY))
            + gold("M-33 24L-42-16L-26 2L-22-25L-10-2L0-35L10-2L22-25L26 2L42-16L33 24Z") + tips
            + gold("M-35 20Q0 14 35 20V32Q0 26-35 32Z") + place(gem(RUBY), 0, 6, 0.3)
            + mirrored(circle(-21, 11, 3.6, linear(*TEAL), stroke=BRASS_LIP)))


def rose():
    leaf = path("M0 0Q8-18 28-14Q22 4 0 0Z", linear(*GREEN)) + line("M0 0L19-10", GREEN[1], 1.2)
    bloom = (ellipse(0, -31, 17, 10, "#8f1232")
             + line("M-9-32C-6-40 10-38 8-31C5-27-4-29-1-33", "#f0567a", 2.4)
             + path("M22-33C26-10 14 1 0 1C-10-8-4-26 22-33Z", linear("#ee4a6e", "#a5163c"))
             + path("M-22-33C-27-10-14 2 3 1C14-8 4-26-22-33Z", linear("#ff6f8d", "#c21f48")))
    return place(
        line("M0 0Q-4 24 1 45", GREEN[1], 4) + place(leaf, -1, 26)
        + place(leaf, -1, 34, 0.85, -115) + path("M-13-2L0 8L13-2Z", GREEN[1]) + bloom, turn=16)


def dallah():
    return (line("M13-14C42-26 40 14 19 22", BRASS_LIP, 6)
            + line("M13-14C42-26 40 14 19 22", BRASS[1], 3.6)
            + gold("M-10 2C-26 0-22-20-42-18C-30-32-18-24-11-16Z")
            + gold("M-14-19H14C6 0 12 6 20 22Q24 32 20 40H-20Q-24 32-20 22C-12 6-6 0-14-19Z")
            + gold("M-14-19Q-10-30-3-33L0-46L3-33Q10-30 14-19Z")
            + line("M-14-19H14M-10 2H10M-21 35H21", BRASS_LIP, 2) + star(0, 20, 8, RUBY[1])
            + circle(0, 20, 3, BRASS[0]))


def finjan():
    return (path("M-15-10H15Q13 10 6 13H-6Q-13 10-15-10Z", linear(*IVORY))
            + line("M-13-3Q0 1 13-3", RUBY[0], 2.4)
            + ellipse(0, -10, 15, 4, "#b9783a", stroke=IVORY[0], stroke_width=1.6))


def coffee():
    return place(dallah(), 7, 0) + place(finjan(), -28, 31, 0.95) + steam(-29, 14)


def tea():
    glass = "M-19-24C-19-4-10-2-16 16Q-19 32 0 32Q19 32 16 16C10-2 19-4 19-24Z"
    return (ellipse(0, 33, 36, 9, linear(*IVORY), stroke=BRASS[1], stroke_width=2)
            + path(glass, linear("#f5a33a", "#a8320f"), stroke="#ffe9d0", stroke_width=2)
            + ellipse(0, -24, 19, 4.5, "#c4561a", stroke=BRASS[0], stroke_width=2)
            + line("M-12-14Q-6 2-10 18", "#fff", 2.4, opacity=0.5)
            + path("M8-24Q12-42 30-38Q26-22 8-24Z", linear(*GREEN)) + steam(-6, -26))


def dates():
    fruit = (ellipse(0, 0, 15, 9, radial("#b8622c", "#54200e", centre=(0.4, 0.3), radius=0.7),
                     stroke="#3d1508") + line("M-8-3Q0-6 7-4", "#f0b083", 1.6, opacity=0.7))
    heap = "".join(
        place(fruit, x, y, 1, turn)
        for x, y, turn in ((0, -26, -15), (-13, -14, -30), (14, -14, 25), (-25, -2, -15),
                           (25, -2, 20), (0, -3, 5)))
    return (heap + gold("M-8 22H8L10 32L20 38H-20L-10 32Z")
            + gold("M-44 2H44Q36 26 0 26Q-36 26-44 2Z")
            + "".join(star(x, 12, 4.5, RUBY[1]) for x in (-22, 0, 22)))


def tomato():
    flesh = radial("#ff8a6a", "#f0372e", "#a8141e", centre=(0.36, 0.34), radius=0.72)
    return (path("M0-26C24-38 42-18 41 4C40 26 20 38 0 38S-40 26-41 4C-42-18-24-38 0-26Z", flesh)
            + path("M0-30L-20-36L-12-26L-26-17L-8-19L-2-7L6-19L25-15L14-26L21-35Z", linear(*GREEN))
            + line("M0-26Q-1-36 5-41", GREEN[1], 5)
            + place(gloss(0, 0, 11, 7, 0.75), -23, -4, turn=-55))


def splat():
    seeds = "".join(
        place(ellipse(0, 0, 3.4, 1.9, "#ffe58f"), x, y, turn=x * 9)
        for x, y in ((-12, -8), (8, -13), (14, 6), (-4, 12), (-17, 7)))
    return (path(
        "M-6-26C0-48 16-42 12-24C30-40 42-26 26-12C50-10 46 8 28 8"
        "C42 26 30 34 18 22C18 48 2 48 0 28"
        "C-10 42-26 36-20 20C-42 28-48 10-28 2C-48-12-36-26-22-18C-28-38-12-40-6-26Z",
        linear("#ff5a47", "#c41e24")) + circle(0, 0, 20, "#ff8a6a", opacity=0.6) + seeds
            + star(4, -2, 10, GREEN[1], 5, 0.35) + circle(38, -34, 4, "#f0372e")
            + circle(-36, 36, 3.5, "#f0372e"))


def slipper():
    sole = ("M0-44C18-44 21-24 18-6C15 8 15 16 16 28C17 48-15 48-15 28"
            "C-14 14-11 8-16-6C-22-24-16-44 0-44Z")
    return place(
        place(path(sole, darker(WALNUT[1])), 3, 3)
        + path(sole, linear("#e8b878", WALNUT[0]), stroke=WALNUT[1], stroke_width=2)
        + line("M-7-36V-24", BLUE[1], 6) + path("M-21-20Q0-33 22-20L19 6Q0-5-17 6Z", linear(*IVORY),
                                                stroke=WALNUT[1], stroke_width=1.4)
        + line("M-19-17Q0-28 20-17M-17 1Q0-9 18 1", BLUE[1], 2.4)
        + "".join(star(x, -13 + abs(x) * 0.2, 4, RUBY[0])
                  for x in (-10, 0, 10)) + star(0, 28, 7, WALNUT[1]), turn=40)


def heart(colours=("#ff7d98", "#c2183f")):
    return path(HEART, linear(*colours)) + place(gloss(0, 0, 13, 8, 0.8), -23, -18, turn=-35)


def lantern():
    pane = linear("#fff6c9", "#ff9d2e")
    return (circle(0, -41, 5, "none", stroke=BRASS[1], stroke_width=2.4)
            + gold("M-22-14H22L15 28H-15Z") + path("M-7 24L-8-3Q0-15 8-3L7 24Z", pane)
            + mirrored(path("M-11 24L-12-4L-16-10L-18-4L-14 24Z", RUBY[0]))
            + gold("M-26-14Q-16-18-14-26Q-6-30 0-38Q6-30 14-26Q16-18 26-14Z")
            + gold("M-17 28H17L23 42H-23Z"))


def lute():
    body = "M0-18C14-16 25 8 25 22C25 50-25 50-25 22C-25 8-14-16 0-18Z"
    return place(
        rect(-4, -44, 8, 32, WALNUT[1]) + path("M-5-42L-2-56H9L5-42Z", WALNUT[0])
        + path(body, linear("#ffe2a8", "#d99a4e"), stroke=WALNUT[1], stroke_width=3.5)
        + circle(0, 8, 9, WALNUT[1]) + star(0, 8, 7, BRASS[0])
        + mirrored(circle(-13, 22, 3.5, WALNUT[1])) + rect(-9, 30, 18, 4, WALNUT[1], 1)
        + line("M-2-42V31M2-42V31", "#fff6e5", 0.7), 0, 3, turn=38)


def shining(body):
    return body + sparkle(36, -36, 9) + sparkle(-38, 26, 6)
