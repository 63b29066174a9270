"""A crimson crypt whose walls have eyes. The largest watches whoever is on turn."""

from _board import Board, cover, ground_art, studs
from _props import shaded
from _scene import (BOTTOM_LEFT, BOTTOM_RIGHT, CORNER_LEFT, CORNER_RIGHT, TOP_LEFT, TOP_RIGHT,
                    Scene, at, beside)
from draw import (around, circle, ellipse, line, linear, mirrored, path, place, radial, star)
from motion import effect
from tabletop import halo, scatter, tile

CRIMSON = "#e0203c"
ALMOND = "M-46 0Q-24-30 0-30T46 0Q24 30 0 30T-46 0Z"
WHITE = (halo(0, 0, 60, CRIMSON, 0.7) + around(path("M-6-30L0-46L6-30Z", "#2a0a14"), 14)
         + path(ALMOND, radial("#fffaf0", "#f5dcd0", "#c0707a"))
         + mirrored(line("M42 0l-10-4-6 3M38 8l-9 1-4 6M32-4l-3-8", CRIMSON, 1)))
LIDS = line(ALMOND, "#4a0a1c", 7) + line("M-50-4Q-26-36 0-36T50-4", "#a01834", 4)
BAT = mirrored(
    path("M0-8L5-18L8-7Q24-24 46-14Q36-8 38 4Q28-2 24 10Q14 2 8 14L0 18Z", shaded("#3a2a4a"),
         stroke="#7a5a8a") + circle(3.5, -3, 1.8, "#ffd34d"))


def iris(colour):
    return (circle(0, 0, 16, radial("#ffe060", colour), stroke="#3a0a14", stroke_width=1.5)
            + ellipse(0, 0, 4, 12, "#14040a") + circle(-6, -7, 3, "#ffffff"))


def vein(x, y, dice):
    return place(
        line("M0 0q20-22 44-8t52-16M44-8q8 22 30 26M20-12q-2-20 14-32", CRIMSON, dice.uniform(1, 3),
             opacity=0.25), x, y, turn=dice.random() * 360)


def eye(scene, name, spot, size, colour, unit):
    white, lids = "themes/blood/white", "themes/blood/lids"
    scene.prop(f"{name}_socket", spot, picture=white, scale=size)
    scene.add(name, at(0, 0), 36, 36, iris(colour), parent=f"{name}_socket", unit=unit)
    scene.prop(f"{name}_lids", at(0, 0), picture=lids, parent=f"{name}_socket")
    return name


def generate():
    arches = tile(
        100, 140,
        line("M10 140V60Q10 20 50 4Q90 20 90 60V140M50 40V140M10 80Q30 70 50 40Q70 70 90 80",
             "#000", 4))
    ground = ground_art(("#6a0f24", "#380816", "#16040c"), cover(arches, 0.25),
                        scatter(90, 600, vein))
    drips = "".join(
        line(f"M{x} 5v{4 + x * x % 13}", "#b01230", 5) for x in range(-114, 115, 19) if abs(x) > 56)
    thorns = "".join(path(f"M{x - 5} 4L{x} -6L{x + 5} 4Z", "#d9cfc4") for x in range(-108, 109, 27))
    board = Board(
        "#1c1018", ("#4a3440", "#2a1a26"), "#6a0c22", "#ead9cc", "#3a0612", CRIMSON,
        surface=scatter(40, 240, vein, 3), trim=studs(4, 239, drips + thorns),
        emblem=star(0, 0, 70, linear(CRIMSON, "#7a0a20"), 8, 0.6)
        + circle(0, 0, 44, "#16040c", stroke="#d9cfc4", stroke_width=2))
    scene = Scene("blood", ground, board)
    scene.picture("white", 124, 124, WHITE)
    scene.picture("lids", 108, 80, LIDS)
    eye(scene, "eye", TOP_LEFT, 1, CRIMSON, 10)
    small = [
        eye(scene, f"small{i}", spot, size, colour, 30 if i == 0 else 60)
        for i, (spot, size, colour) in enumerate(((BOTTOM_RIGHT, 0.9, "#f07a1c"),
                                                  (CORNER_RIGHT, 0.55, "#3fae55"), (CORNER_LEFT,
                                                                                    0.5, "#8a5ae0"),
                                                  (beside(TOP_RIGHT, 10, 26), 0.5, "#2f9bff")))
    ]
    bat = scene.add("bat", beside(TOP_RIGHT, -4, -24), 98, 48, BAT, rotation=12, scale=0.85,
                    local=[0, -18], unit=0.5)
    scene.prop("bat2", BOTTOM_LEFT, picture=bat, rotation=-16, scale=1.3, local=[0, -30], unit=0.6)
    for name in ("bat", "bat2"):
        scene.script("FloatingEarth", name)
    mist = effect("glow", (CRIMSON, "#ff6a7a"), (0.9, 1.5), (20, 60), (6, 16), rate=24, loop=True,
                  spread=90, width=50)
    vents = [
        scene.emitter(f"mist{i}", spot, mist, False)
        for i, spot in enumerate((CORNER_LEFT, CORNER_RIGHT, TOP_RIGHT, TOP_LEFT))
    ]
    scene.script("BloodTheme", Eye="eye", SmallerEyes=small, Particles=vents,
                 turnChangeAudioSource="scenery/heartbeat",
                 EyePositions=[0, -1.1, 2, -0.4, 0.9, 0.9, -2, -0.4])
    yield from scene.files(WHITE + iris(CRIMSON) + LIDS, BAT)
