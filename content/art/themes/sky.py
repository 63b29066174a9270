"""A marble terrace above the clouds, among islands that have come adrift."""

from _board import Board, ground_art, studs
from _props import chain, cloud, shaded, tuft
from _scene import BOTTOM_LEFT, BOTTOM_RIGHT, CORNER_RIGHT, TOP_LEFT, TOP_RIGHT, Scene, at, beside
from draw import (BRASS, around, blur, circle, ellipse, group, line, linear, path, place, rect,
                  star)
from tabletop import ball, halo, scatter

ROCK = (path("M-34 0L-24 24L-12 28L-2 50L12 30L24 24L34 0Z", linear("#a8825c", "#5a4038"))
        + path("M6 0L-2 50L12 30L24 24L34 0Z", "#3a2430", opacity=0.3)
        + path("M-36 0Q-36-12 0-12T36 0Q34 8 26 5Q20 13 10 7Q0 14-10 7Q-20 12-26 5Q-35 8-36 0Z",
               shaded("#6fd060")))
TREE = (line("M0 0V-22", "#6a4020", 5) + ball(-10, -26, 12, "#ff9cc0")
        + ball(10, -27, 12, "#ff9cc0") + ball(0, -37, 13, "#ffb0d0"))
PAVILION = (rect(-17, -26, 34, 24, "#3a5a9c")
            + "".join(rect(x, -26, 5, 24, "#fffaf0") for x in (-19, -8, 3, 14))
            + path("M-21-26Q-22-44 0-52Q22-44 21-26Z", linear(*BRASS))
            + line("M0-52V-58", BRASS[1], 2) + rect(-22, -4, 44, 4, "#fffaf0")
            + line("M22 4Q27 14 26 44", "#d8f6ff", 5, opacity=0.8))
BALLOON = (line("M-8 14L-5 26M8 14L5 26", "#6a4020", 1) + rect(-6, 25, 12, 8, "#a8733f", 2)
           + path("M-8 16C-36-10-20-32 0-32S36-10 8 16Z", shaded("#ff5f5f"))
           + path("M-3 16C-14-10-9-32 0-32S14-10 3 16Z", "#fff6e5"))


def generate():
    haze = group(scatter(46, 600, lambda x, y, dice: place(cloud(), x, y, dice.uniform(1, 2.6)), 3),
                 opacity=0.28, filter=blur(4))
    ground = ground_art(("#8fd4ff", "#4a9cec", "#3a62c8"), halo(-220, -480, 300, "#fff3c4", 0.6),
                        haze)
    veins = scatter(
        40, 240, lambda x, y, dice: place(
            line("M-40 0q20-14 36 0t44-6", "#8fa3c8", dice.uniform(0.5, 1.5), opacity=0.4), x, y,
            turn=dice.uniform(20, 60)))
    sun = (around(ellipse(0, -52, 8, 17, linear(*BRASS)), 16)
           + circle(0, 0, 48, "#27488f", stroke=BRASS[0], stroke_width=3))
    board = Board(
        "#b8c4e0", ("#ffffff", "#d5dff2"), "#4a86d8", "#fffaf0", "#2a3f78", "#e8b23c",
        surface=veins, emblem=sun,
        trim=studs(4, 255,
                   star(0, 0, 11, linear(*BRASS)) + circle(0, 0, 4, "#4a86d8"), 45))
    scene = Scene("sky", ground, board)
    puff = scene.picture("cloud", 120, 72, cloud())
    drifting = [
        scene.prop(f"cloud{i}", at(x * 48, y), under=True, picture=puff, scale=size, alpha=0.92,
                   local=[x, 0], unit=48)
        for i, (x, y, size) in enumerate(((-4, -300, 1.2), (3, -460, 0.9), (8, -200, 1.5),
                                          (1, 330, 1.3), (-9, 130, 1.4), (12, 400, 1), (-3, 236,
                                                                                        0.8)))
    ]
    scene.script("CloudAnimation", clouds=drifting)
    scene.add("earth", TOP_RIGHT, 80, 124, ROCK + PAVILION, local=[0, -18], unit=0.6, scale=0.95)
    scene.script("FloatingEarth", "earth")
    scene.add("rock", TOP_LEFT, 80, 108, ROCK + place(TREE, 0, -2), local=[-35.8, 4.7], unit=18,
              scale=0.9)
    scene.add("rock2", BOTTOM_LEFT, 80, 108, ROCK + place(tuft("#4fb04a"), 8, 0, 0.6),
              local=[-14.5, -2.5], unit=18, scale=1.2)
    scene.script("FloatingRocks", "rock", rock2="rock2")
    links = scene.picture("chain", 16, 160, chain(6, "#e0a83c"))
    for i, spot in enumerate((at(-186, 186), at(-212, 158))):
        scene.script("FloatingChains",
                     scene.prop(f"chain{i}", spot, under=True, picture=links, rotation=8), xMax=14,
                     yMax=20, zMax=16)
    balloon = scene.add("balloon", beside(CORNER_RIGHT, 4, 0), 56, 72, BALLOON, local=[0, -18],
                        unit=0.4)
    scene.prop("balloon2", BOTTOM_RIGHT, picture=balloon, scale=1.5, local=[0, -30], unit=0.7)
    for name in ("balloon", "balloon2"):
        scene.script("FloatingEarth", name)
    yield from scene.files(ROCK + TREE, ROCK + PAVILION)
