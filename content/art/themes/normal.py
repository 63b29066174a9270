"""The majlis: walnut and brass on a teal rug, with coffee, prayer beads and cushions."""

from _board import Board, cover, ground_art, studs
from _scene import BOTTOM_LEFT, BOTTOM_RIGHT, CORNER_RIGHT, TOP_LEFT, TOP_RIGHT, Scene, at
from draw import (BRASS, BRASS_LIP, IVORY, around, circle, clip, darker, ellipse, gloss, group,
                  lattice_paint, lighter, line, linear, mirrored, path, place, polar, radial, rect,
                  shadow, star)
from motion import animation, keys, part, spaced
from tabletop import ball, floor_shadow, scatter, tile


def grain(x, y, dice):
    bend = dice.uniform(-9, 9)
    return line(f"M{x - 130:.0f} {y:.0f}q65 {bend:.0f} 130 0t130 0",
                dice.choice(("#5e3010", "#5e3010", "#e0a560")), dice.uniform(0.5, 2), opacity=0.16)


def rug():
    motif = star(0, 0, 11, "#c2455e") + star(0, 0, 5, "#f0cf8a", turn=22.5)
    band = (rect(-600, -21, 1200, 42, "#0a2f38") + line("M-600-21H600M-600 21H600", "#d9ad5c", 2)
            + "".join(place(motif, x, 0) for x in range(-600, 601, 30)))
    weave = tile(6, 6, rect(0, 0, 3, 3, "#000"), rect(3, 3, 3, 3, "#000"))
    return ground_art(("#1a7370", "#11535a", "#0c3742"),
                      cover(lattice_paint(75, "#bff5e6", 1.6), 0.1),
                      group(around(place(band, 0, 545), 4), opacity=0.55), cover(weave, 0.05))


def cushion(colour):
    body = "M-52-40Q0-52 52-40Q62 0 52 40Q0 52-52 40Q-62 0-52-40Z"
    tassel = path("M52-40l13-3-3-4 1-5-5 1-4-3z", BRASS[1]) + circle(53, -41, 3.5, BRASS[0])
    teeth = "".join(path(f"M{x} -7l7 7-7 7-7-7z", IVORY[0]) for x in range(-56, 57, 14))
    stripes = "".join(
        rect(-62, y - 9, 124, 18, "#2a0d1c") + place(teeth, 0, y, 0.98) for y in (-27, 27))
    puff = radial("#ffffff30", "#00000000", "#00000070", radius=0.7)
    return (floor_shadow(0, 8, 60, 48) + mirrored(tassel + group(tassel, transform="scale(1 -1)"))
            + path(body, colour) + group(stripes, clip_path=clip(path(body, "#000")))
            + "".join(star(x, 0, 11, BRASS[0]) + circle(x, 0, 4, colour) for x in (-30, 0, 30))
            + path(body, puff, stroke=darker(colour, 0.4), stroke_width=1.5))


CUP = (floor_shadow(0, 22, 32, 11) + ellipse(0, 19, 31, 11, BRASS_LIP)
       + ellipse(0, 17, 31, 11, linear(*BRASS)) + ellipse(0, 17, 21, 7, "#d98f22")
       + path("M-23-14Q-21 12-10 18Q0 22 10 18Q21 12 23-14Z", linear(*IVORY, to=(1, 0)))
       + line("M-20-1Q0 10 20-1", "#b0284c", 5)
       + "".join(star(x, y, 2.6, BRASS[0]) for x, y in ((-13, 2.3), (0, 4.6), (13, 2.3)))
       + ellipse(0, -14, 23, 10, "#e6d5b4", stroke=BRASS[1], stroke_width=2))
COFFEE = ellipse(0, 0, 17, 6, radial("#b9792f", "#6b3a12")) + gloss(-5, -2, 7, 2, 0.5)
POT = group(
    line("M20-14C52-24 48 22 24 30", BRASS_LIP, 6), line("M20-15C51-25 47 21 24 29", BRASS[0], 3),
    path("M-14 4C-36 0-30-24-50-24C-38-40-20-30-14-20Z", linear(*BRASS)),
    path("M-18-26H18Q8 0 24 22Q32 40 22 48H-22Q-32 40-24 22Q-8 0-18-26Z",
         linear(BRASS[1], BRASS[0], BRASS[1], BRASS_LIP, to=(1, 0))),
    path("M-19-26Q-15-40-4-44L0-60L4-44Q15-40 19-26Z", linear(*BRASS, BRASS_LIP, to=(1, 0))),
    line("M-19-26H19M-14-2H14M-26 38H26", BRASS_LIP, 2), star(0, 20, 10, "#b0284c"),
    star(0, 20, 4, BRASS[0]), filter=shadow(4, 3))


def beads():
    spots = [polar(0, 0, 25, i * 20) for i in range(18)]
    loop = "".join(ball(x * 1.15, y * 0.8 - 10, 4.8, "#f08a1c") for x, y in spots)
    tassel = (path("M0 22L-7 40Q0 44 7 40Z", "#c2304f")
              + line("M-2 30l-1 10M2 30l1 10", "#7d1530", 1)
              + ellipse(0, 19, 3.5, 6.5, lighter(BRASS[1])))
    return group(loop, tassel, filter=shadow(2, 1.5))


def generate():
    board = Board(
        "#5a2f12", ("#bd7c3c", "#8a4f20"), "#74401a", "#f3e2bb", "#40200e", "#f0c56a",
        surface=scatter(260, 250, grain),
        trim=studs(4, 239, "".join(star(x, 0, 3.2, BRASS[0]) for x in range(-108, 109, 27)))
        + studs(4, 256.5, "".join(star(x, 0, 3.2, BRASS[0]) for x in range(-54, 55, 27)), 45))
    scene = Scene("normal", rug(), board)
    for name, colour, spot, turn in (("cushion_ruby", "#b0284c", BOTTOM_LEFT, 24),
                                     ("cushion_plum", "#6a2f86", BOTTOM_RIGHT, -28)):
        picture = scene.picture(name, 164, 144, cushion(colour))
        squash = keys("all", scaleX=spaced(0, 0.7, 1, 1.12, 0.94, 1.03, 1),
                      scaleY=spaced(0, 0.7, 1, 0.8, 1.1, 0.97, 1))
        scene.actor(name, spot, [part("all", picture)], {name: animation(0.7, squash)}, radius=56,
                    rotation=turn)
        scene.script("CushionAnimation", name)
    scene.add("pot", TOP_LEFT, 116, 130, POT, radius=40, scale=0.8, scaleX=-1)
    scene.script("OneProp", "pot")
    scene.add("beads", TOP_RIGHT, 80, 96, beads(), radius=36, rotation=-20, swing=10)
    scene.script("MasbahaRotation", "beads")
    scene.add("cup", CORNER_RIGHT, 76, 76, CUP, radius=30, scale=0.85)
    scene.add("coffee", at(0, -11), 38, 16, COFFEE, parent="cup", local=[0, -0.08], unit=22)
    scene.script("NormalTheme", finjanFill="coffee", targetPos=0.12)
    yield from scene.files(POT, CUP + place(COFFEE, 0, -12))
