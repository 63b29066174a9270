"""Avatar frames. All are 160 units square, around a 128-unit avatar in the middle."""

from art.currency._treasure import gem
from art.gifts._objects import crown
from draw import (BRASS, BRASS_LIP, GREEN, RUBY, TEAL, TEXT, VIOLET, around, blur, circle, darker,
                  line, linear, mirrored, path, place, polar, radial, sparkle, star, star_outline,
                  svg)

HOLE = "M-63 0A63 63 0 0 0 63 0A63 63 0 0 0-63 0Z"


def hoop(radius, width, paint, **attributes):
    return circle(0, 0, radius, "none", stroke=paint, stroke_width=width, **attributes)


def metal(radius=65, width=6):
    shine = linear("#fff6cf", BRASS[0], BRASS[1], "#c77c16")
    return hoop(radius, width + 2, BRASS_LIP) + hoop(radius, width, shine)


def brass():
    points = path(
        star_outline(0, 0, 79, 16, 0.88) + HOLE, linear(BRASS[1], "#b56d10"), fill_rule="evenodd",
        stroke=BRASS_LIP)
    return points + metal(65.5, 8) + around(circle(0, -65.5, 1.6, BRASS_LIP), 16)


def palm():
    leaf = path("M0 0Q7-7 0-19Q-7-7 0 0Z", linear(*GREEN), stroke=darker(GREEN[1]),
                stroke_width=0.8)
    frond = "".join(
        place(leaf, *polar(0, 0, 67, angle), scale, angle - 90 + lean)
        for angle in range(36, 175, 13) for lean, scale in ((28, 0.95), (-14, 0.8)))
    dates = "".join(
        circle(x, y, 4.6, radial("#e89a4a", "#8a3c14", centre=(0.35, 0.3)))
        for x, y in ((-6, 67), (6, 67), (0, 73)))
    return metal() + mirrored(frond) + dates + star(0, -67, 10, linear(*BRASS), stroke=BRASS_LIP)


def pearl():
    lustre = radial("#ffffff", "#f6e9f2", "#b7a6c9", centre=(0.38, 0.32), radius=0.75)
    beads = "".join(circle(*polar(0, 0, 68, i * 12), 6.3, lustre) for i in range(30))
    shell = "".join(
        place(path("M0 0L-5-21Q0-27 5-21Z", linear(
            *TEAL), stroke=darker(TEAL[1])), 0, 79, turn=angle)
        for angle in (-66, 66, -44, 44, -22, 22, 0))
    return hoop(66, 8, TEAL[1]) + beads + shell + circle(0, 71, 7, lustre)


def ruby():
    stone = (star(0, -67, 12, linear(*BRASS), stroke=BRASS_LIP) + circle(0, -67, 6.8, RUBY[1])
             + star(0, -67, 6, "#ff6f8d", 3, 0.95) + sparkle(-2, -69.5, 4))
    return (metal(67, 11) + hoop(67, 6, linear(*RUBY))
            + around(circle(0, -67, 2, BRASS[0]), 8, start=22.5) + around(stone, 8))


def flame():

    def tongues(colours, scale, start):
        tongue = path("M-17 3C-20-12-2-15 6-13Q12-13 14-19C22-10 12-6 18 3Z", linear(*colours))
        return around(place(tongue, 0, -63, scale), 14, start=start)

    return (tongues(("#ff7a2e", "#d3202e"), 0.86, 0) + tongues(
        ("#fff08a", "#ff9d1e"), 0.58, -4) + hoop(64, 5, linear("#ffe58f", "#ff7a2e")))


def royal():
    feather = path("M0 0Q-9-12 0-27Q7-12 0 0Z", linear(*BRASS), stroke=BRASS_LIP, stroke_width=0.9)
    wing = "".join(
        place(feather, *polar(0, 0, 66, angle), 0.88, angle - 70) for angle in range(80, 165, 12))
    return (mirrored(wing) + metal(66.5, 10) + hoop(66.5, 5, linear(*VIOLET))
            + around(circle(0, -66.5, 1.4, BRASS[0]), 24) + place(crown(), 0, -62, 0.44))


def lantern():
    """Hanging lanterns of the night market, one at each quarter."""
    glow = radial("#fff6cf", "#ffb845", "#e0661e", centre=(0.5, 0.45), radius=0.6)
    lamp = (line("M0-12V-6", BRASS_LIP, 1.6) + path("M-6-6H6L8 6Q0 12-8 6Z", glow, stroke=BRASS_LIP,
                                                   stroke_width=1.2)
            + path("M-7-6Q0-11 7-6Z", linear(*BRASS), stroke=BRASS_LIP, stroke_width=1)
            + circle(0, 9, 1.6, BRASS[1]))
    return (metal(65, 7) + hoop(65, 3, linear(*TEAL)) + around(place(lamp, 0, -72, 1.1), 4, start=45)
            + around(circle(0, -65, 1.8, BRASS[0]), 12))


def generate():
    # The plain frame is white, for the avatar widget to colour.
    frames = {
        "plain":
        hoop(65, 6, "#ffffff"),
        "brass":
        brass(),
        "palm":
        palm(),
        "pearl":
        pearl(),
        "ruby":
        ruby(),
        "flame":
        flame(),
        "royal":
        royal(),
        "lantern":
        lantern(),
        "mask":
        circle(0, 0, 64, "#ffffff"),
        "shine":
        hoop(66, 8, BRASS[0], filter=blur(4)) + line("M-56-34A66 66 0 0 1-20-63", TEXT, 3)
        + sparkle(54, -52, 14) + sparkle(-62, 38, 9) + sparkle(68, -28, 6)
    }
    for name, body in frames.items():
        yield name, svg(160, 160, place(body, 80, 80))
    yield "gem", svg(32, 32, star(16, 16, 15, linear(*BRASS), stroke=BRASS_LIP),
                     place(gem(), 16, 16.5, 0.34))
    yield "crown", svg(64, 64, place(crown(), 32, 33, 0.64))
