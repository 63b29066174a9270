"""A seance by candlelight. Now and then something looks out of the crystal ball."""

from _board import Board, cover, cushion, ground_art, studs
from _props import barrel, shaded, skull
from _scene import (BOTTOM_LEFT, BOTTOM_RIGHT, CORNER_LEFT, CORNER_RIGHT, TOP_LEFT, TOP_RIGHT,
                    Scene, at)
from draw import (BRASS, around, circle, ellipse, gloss, line, linear, mirrored, path, place,
                  radial, rect, sparkle, text)
from motion import effect
from tabletop import floor_shadow, halo, scatter, tile

INK, SPIRIT = "#3a2214", "#7affc8"
MOON = "M6-18A19 19 0 1 0 17 9A16 16 0 0 1 6-18Z"
WICKS = ((-24, 0), (22, -8), (0, -24))
BALL = (floor_shadow(0, 44, 34, 8) + path("M-28 44L-16 22H16L28 44Z", barrel("#b9842c"))
        + halo(0, -6, 54, "#8a5ae0", 0.6)
        + circle(0, -6, 35, radial("#1c0a3a", "#3a1f78", "#b090ff"))
        + line("M-24 8q12-10 24 0t22-4", "#c9b0ff", 5, opacity=0.3) + gloss(-11, -27, 13, 7))
EYES = mirrored(halo(12, -8, 17, SPIRIT) + path("M4-4L22-15Q22-1 4-4Z", "#eafff6"))
PLANCHETTE = (floor_shadow(2, 8, 22, 22)
              + path("M0-30C14-14 28 4 24 18Q16 32 0 22Q-16 32-24 18C-28 4-14-14 0-30Z",
                     shaded("#b9783a"), stroke=INK, stroke_width=1.5)
              + circle(0, -2, 9, radial("#eafff6", "#5aa890"), stroke=BRASS[0], stroke_width=2.5)
              + mirrored(sparkle(13, 16, 4.5, INK)))
WEB = "".join(
    place(
        line(
            "M0 0V-84" + "".join(f"M0-{r}Q{r * 0.2}-{r * 0.85} {r * 0.5}-{r * 0.866}"
                                 for r in (22, 42, 62, 80)), "#d8d0ee", 1, opacity=0.45), turn=30
        * i) for i in range(12))
CARDS = "".join(
    place(
        rect(-26, -42, 52, 84, shaded("#2a1a50"), 5, stroke=BRASS[1], stroke_width=2)
        + path(MOON, BRASS[0]) + sparkle(0, -31, 5, BRASS[0]), x, 0, turn=x) for x in (-18, 14))


def candles():
    wax = "".join(
        rect(x - 9, y + 4, 18, 38 - y, barrel("#f0e2c0"), 3)
        + line(f"M{x - 6} {y + 6}v10M{x + 4} {y + 6}v16", "#fffaf0", 4)
        + line(f"M{x} {y + 4}v-5", INK, 1.5) + halo(x, y - 8, 30, "#ffb84d", 0.7)
        + path(f"M{x} {y - 18}q9 13 0 17q-9-4 0-17z", linear("#ffb02c", "#fffbe0"))
        for x, y in WICKS)
    return ellipse(0, 43, 44, 9, shaded("#8a622c")) + wax


def generate():
    damask = tile(110, 110, place(path(MOON, "#c9a0ff"), 28, 28, 0.7),
                  sparkle(82, 82, 12, "#c9a0ff"), sparkle(84, 26, 4, "#c9a0ff"),
                  sparkle(26, 84, 4, "#c9a0ff"))
    ground = ground_art(("#3a1c58", "#1f1036", "#0e081c"), cover(damask, 0.1))
    stains = scatter(40, 250, lambda x, y, dice: halo(x, y, dice.uniform(20, 60), "#6a3c14", 0.25))
    letters = "".join(
        place(place(text(letter, 0, 0, 15, INK, "Noto Serif"), 0, -208), turn=90 * (i // 4)
              + (19, 26, 64, 71)[i % 4]) for i, letter in enumerate("ABCDEFGHIJKLMNOP"))
    seal = (circle(0, 0, 64, "#1f1036", stroke=BRASS[1], stroke_width=2)
            + studs(8, 52, place(path(MOON, BRASS[0]), scale=0.4))
            + around(sparkle(0, -52, 4, BRASS[0]), 8, start=22.5)
            + circle(0, 0, 40, "none", stroke=BRASS[1]))
    board = Board("#2a1812", ("#e2c590", "#b98f56"), "#4a2c3c", "#f3e6c4", "#24141c", INK, cushion,
                  stains + letters, emblem=seal)
    scene = Scene("ouija", ground, board)
    scene.add("web", BOTTOM_LEFT, 172, 172, WEB)
    scene.add("cards", BOTTOM_RIGHT, 120, 112, CARDS, rotation=-14)
    scene.add("candles", TOP_LEFT, 112, 128, candles(), scale=0.9)
    scene.emitter(
        "sparks", at(0, -26),
        effect("glow", ("#ffd27a", "#ff9a3d"), (0.8, 1.5), (10, 24), (3, 7), rate=6, loop=True,
               spread=30, width=50, height=20), parent="candles")
    scene.add("ball", TOP_RIGHT, 112, 124, BALL, scale=0.92)
    scene.add("eyes", at(0, 0), 64, 56, EYES, parent="ball", alpha=0)
    scene.script("OuijaBoard", Eyes="eyes", EyesScarySound="scenery/wail", CandleParticle="sparks")
    scene.add("planchette", CORNER_RIGHT, 68, 80, PLANCHETTE, rotation=-30, scale=0.9)
    scene.script("FloatingChains", "planchette", xMax=0, yMax=0, zMax=35)
    scene.add("skull", CORNER_LEFT, 60, 64, floor_shadow(0, 20, 20, 6) + skull(), rotation=-10)
    yield from scene.files(candles(), BALL + EYES)
