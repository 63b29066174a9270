"""An engine room of copper and cogs, lit by a failing lamp and a searchlight."""

from _board import Board, cover, edged, ground_art, studs
from _props import barrel, shaded
from _scene import (BOTTOM_LEFT, BOTTOM_RIGHT, CORNER_LEFT, CORNER_RIGHT, TOP_LEFT, TOP_RIGHT,
                    Scene, at, beside, spot)
from draw import (BRASS, BRASS_LIP, IVORY, around, blur, circle, darker, group, line, linear, path,
                  place, rect)
from motion import effect
from tabletop import ball, halo, tile

COPPER, IRON = "#c8743c", "#59606e"
LAMP = (
    line("M0-60V-30", "#2a2226", 3) + circle(0, 6, 19, "#6a6258", opacity=0.8)
    + path("M-30-6Q-26-32 0-32T30-6Z", barrel("#3f8a7a")) + rect(-31, -8, 62, 5, BRASS[1], 2)
    + line("M-19-2Q-22 26 0 27Q22 26 19-2M-8-2Q-10 22 0 27Q10 22 8-2M-19 10H19", "#2a2226", 1.4))
GAUGE = (circle(0, 0, 26, linear(*BRASS, BRASS_LIP)) + circle(0, 0, 20, linear(*IVORY))
         + line("M8-14A16 16 0 0 1 14 8", "#e03a48", 4)
         + studs(12, 16, line("M0-2V1", "#2a2226", 1.2)))
PIPE = (place(
    rect(-10, -70, 20, 140, barrel(COPPER)) + rect(-14, -50, 28, 7, barrel("#e0a83c"), 2)
    + rect(-14, 44, 28, 7, barrel("#e0a83c"), 2) + rect(-15, -74, 30, 9, barrel(IRON), 2))
        + circle(0, 0, 19, "none", stroke="#d03040", stroke_width=5)
        + around(line("M0 0V-18", "#d03040", 3), 5) + ball(0, 0, 5, "#e0a83c"))


def cog(radius, colour):
    teeth = round(radius / 3.6)
    spokes = around(line(f"M0 0V-{radius * 0.7}", darker(colour, 0.15), radius / 6), 5)
    return (
        path(edged(0, 0, -8, -8, repeat=teeth)(radius), shaded(colour), stroke=darker(colour, 0.5))
        + circle(0, 0, radius * 0.6, "#1c1416") + spokes + ball(0, 0, radius / 5, colour))


def generate():
    rivets = "".join(circle(x, y, 2.6, "#a89484") for x in (10, 75, 140) for y in (10, 100))
    plates = tile(150, 110, rect(1.5, 1.5, 147, 107, linear("#ffffff22", "#00000040"), 4), rivets)
    ground = ground_art(("#5a463c", "#32282a", "#1c1618"), cover(plates, 0.6))
    works = group(around(place(cog(74, COPPER), 140, 140), 4),
                  around(place(cog(30, IRON), 78, 196) + place(cog(30, IRON), 196, 78), 4),
                  opacity=0.4)
    board = Board("#b9842c", ("#8a4e2c", "#5a301c"), "#22403c", "#e8d09a", "#2a1a12", "#f0c56a",
                  edged(3, 3, -8, -8, repeat=36), works,
                  studs(36, 225, ball(0, 0, 2.6, "#f0c56a"), 1.25),
                  group(cog(68, "#b9842c"), circle(0, 0, 44, "#1c1416")))
    scene = Scene("steam", ground, board)
    for name, where, radius, colour, speed in (("cog", beside(TOP_RIGHT, -12, -8), 36, "#e0a83c",
                                                0.8), ("pinion", beside(TOP_RIGHT, 30,
                                                                        25), 22, COPPER, -1.3),
                                               ("wheel", BOTTOM_LEFT, 68, IRON, 0.4)):
        scene.add(name, where, 2 * radius + 4, 2 * radius + 4, cog(radius, colour))
        scene.script("RotateSprite", name, Speed=speed)
    scene.add("lamp", TOP_LEFT, 68, 124, LAMP)
    scene.add("light", at(0, 10), 150, 150,
              halo(0, 0, 74, "#ffc85a", 0.8) + halo(0, 0, 20, "#fffbe0"), parent="lamp")
    scene.add("gauge", CORNER_LEFT, 56, 56, GAUGE)
    scene.add("needle", at(0, 0), 10, 40,
              line("M0 4V-15", "#2a2226", 2) + circle(0, 0, 3, "#2a2226"), parent="gauge")
    scene.script("GrassAnimation", "needle", min=(0, 0, -110), max=(0, 0, 80), time=1.5)
    scene.add("pipe", spot((210, 216), (214, 206), (600, -170)), 44, 152, PIPE, under=True)
    scene.prop("pipe_portrait", beside(CORNER_RIGHT, 2, 4), rotation=125)
    scene.emitter(
        "vapour", at(0, -74),
        effect("smoke", ("#ffffff", ), (1, 1.6), (14, 30), (10, 16), rate=6, loop=True, spread=30,
               growth=2.6, opacity=0.4, spin=30), parent="pipe")
    beam = path("M-12-14L-44-170H44L12-14Z", linear("#fff3c400", "#fff3c480"), filter=blur(3))
    scene.add(
        "searchlight", BOTTOM_RIGHT, 110, 350,
        beam + path("M-20-20H20L13 18H-13Z", barrel("#e0a83c"))
        + rect(-22, -24, 44, 7, "#fffbe0", 3) + ball(0, 4, 7, IRON), rotation=5)
    scene.script("SteamBoard", TopLeftLight="light", LightSFX="scenery/buzz",
                 BottomRightLight="searchlight", Pipe="pipe", PortraitPosition="pipe_portrait",
                 RotateToPortrait=-40, RotateToLnadscape=-25)
    yield from scene.files(cog(46, "#e0a83c"), place(GAUGE, scale=1.6))
