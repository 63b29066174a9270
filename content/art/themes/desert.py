"""Sandstone among the dunes, with a shy lizard and a ram's skull."""

from _board import Board, cover, ground_art, studs
from _props import BONE, barrel, glare, shaded, tuft
from _scene import (BOTTOM_LEFT, BOTTOM_RIGHT, CORNER_LEFT, CORNER_RIGHT, TOP_LEFT, TOP_RIGHT,
                    Scene, beside)
from draw import around, circle, ellipse, line, linear, mirrored, path, place, star
from motion import animation, keys, part, spaced
from tabletop import floor_shadow, scatter, tile

LEG = line("M0 0L9-3L13-10M13-10l-4-3M13-10l1-5M13-10l5-1", "#0d6a64", 3)
BODY = (path("M0-34Q10-28 6-17Q13 0 4 17H-4Q-13 0-6-17Q-10-28 0-34Z", barrel("#12998a"),
             stroke="#0b4a48")
        + "".join(path(f"M0 {y}l3.5 4-3.5 4-3.5-4z", "#ffd34d") for y in (-13, -4, 5))
        + mirrored(circle(5, -26, 2.6, "#fff6e5") + circle(5.4, -26.4, 1.4, "#1c0a1a")))
TAIL = path("M-4.5-2Q-5 22 12 28Q20 29 21 22Q6 27 4.5-2Z", "#0f8078")
SKULL = (floor_shadow(0, 30, 30, 9) + mirrored(
    path("M12-22C38-44 60-14 44 6C36 14 26 8 30 0C44 0 40-24 18-10Z", shaded("#a8733f"),
         stroke="#6a4020") + line("M26-29l2 12M38-27l-4 12M48-15l-10 4M48-1l-9-3", "#6a4020", 1))
         + path("M-20-16Q0-32 20-16Q24 0 13 9L8 33Q0 38-8 33L-13 9Q-24 0-20-16Z", BONE,
                stroke="#8c7a5c")
         + mirrored(ellipse(11, -4, 5.5, 6.5, "#2b1622") + ellipse(3, 25, 1.6, 5, "#2b1622"))
         + line("M0-23L-2-14L1-9", "#8c7a5c", 1))
CACTUS = (floor_shadow(6, 48, 32, 8)
          + line("M-6 18H-20Q-28 18-28 8V-12M6 4H19Q27 4 27-6V-24", "#2f7d45", 15)
          + path("M-12 48V-38A12 12 0 0 1 12-38V48Z", barrel("#3f9a55"))
          + line("M-5 44V-38M4 44V-38M-28 8V-12M27-6V-24", "#bfe8a0", 1.2, stroke_dasharray="1 5")
          + star(4, -50, 9, "#ff6f91", 6, 0.55) + circle(4, -50, 3, "#ffe58f"))


def dunes():
    ridges = "".join(
        place(
            path("M-700 0Q-480-90-240-10T220-20T700 0V170H-700Z", linear("#8a4718", "#8a471800"),
                 opacity=0.3), x, y, turn=-8)
        for x, y in ((60, -520), (-90, -320), (80, -90), (-40, 140), (90, 330), (0, 520)))
    ripples = tile(70, 18, line("M0 9q17-8 35 0t35 0", "#fff0c0", 1.6), turn=-12)
    stones = scatter(
        120, 600, lambda x, y, dice: ellipse(x, y, dice.uniform(2, 6), 2.5, "#8a5224", opacity=0.5))
    return ground_art(("#f0bd6e", "#d9944a", "#a85c2c"), ridges, cover(ripples, 0.2), stones)


def lizard(scene):
    leg = scene.picture("leg", 44, 36, LEG)
    legs = [
        part(f"leg{i}", leg, side * 5, y, "all", scaleX=side, scaleY=flip)
        for i, (side, y, flip) in enumerate(((1, -9, 1), (-1, -9, 1), (-1, 10, -1), (1, 10, -1)))
    ]
    paddle = [
        channel for i, swing in enumerate((25, 25, -25, -25))
        for channel in keys(f"leg{i}", rotation=spaced(0, 1.4, 0,
                                                       *(swing, -swing) * 6, 0))
    ]
    run = animation(
        1.4, paddle, keys("all", y=[(0, 0), (1.4, -64)],
                          rotation=spaced(0, 1.4, 0,
                                          *(9, -9) * 3, 0)),
        keys("tail", rotation=spaced(0, 1.4, 0,
                                     *(-25, 25) * 4, 0)), events=[(0, "0")])
    scene.actor("lizard", CORNER_RIGHT, [
        part("all"), *legs,
        part("tail", scene.picture("tail", 48, 64, TAIL), 0, 16, "all"),
        part("body", scene.picture("body", 24, 72, BODY), parent="all")
    ], {
        "NextAnimation": run,
        "Return": animation(0)
    }, radius=34, rotation=50, scale=0.85)
    scene.script("AnimationEventPlaySounds", "lizard", AudioClips="scenery/rustle")


def generate():
    zigzag = path("M-9 3L0-4L9 3Z", "#3fd0c0")
    sun = (around(path("M-11-46L0-70L11-46Z", "#e08a2c"), 12)
           + circle(0, 0, 48, "#6a3216", stroke="#3fd0c0", stroke_width=3))
    cracks = scatter(
        26, 230,
        lambda x, y, dice: place(line("M0 0l12 5 6-7 14 4M12 5l3 11", "#7a4418", 1, opacity=0.35),
                                 x, y, turn=dice.random() * 360))
    board = Board("#8a4a22", ("#e8b877", "#c98a4a"), "#a8622e", "#fbeccb", "#5a2c12", "#1fa89c",
                  surface=cracks, emblem=sun,
                  trim=studs(4, 239, "".join(place(zigzag, x) for x in range(-108, 109, 18))))
    scene = Scene("desert", dunes(), board)
    lizard(scene)
    scene.actor(
        "skull", TOP_RIGHT, [
            part("bone", scene.picture("bone", 112, 92, SKULL)),
            part("eyes", scene.picture("eyes", 52, 40, glare("#ff7a1c", 11, -4)), parent="bone")
        ], {
            "Off":
            animation(0.5, keys("eyes", opacity=[(0, 1), (0.5, 0)])),
            "NextAnimation":
            animation(0.6, keys("eyes", opacity=[(0, 0), (0.3, 1)]),
                      keys("bone", rotation=spaced(0, 0.6, 0, -7, 6, -3, 0)))
        }, radius=42, scale=0.85, rotation=10)
    scene.script("DesertScript", Lizard="lizard", Scull="skull", fadeOutTimer=0.6, fadeInTimer=3)
    cactus = scene.add("cactus", TOP_LEFT, 90, 124, CACTUS, radius=42, scale=0.85, unit=12)
    scene.prop("cactus2", BOTTOM_RIGHT, picture=cactus, radius=42, scaleX=-1, unit=12)
    grass = scene.picture("grass", 84, 92, tuft("#55702a"))
    for name in ("cactus", "cactus2"):
        scene.script("AnimateTrees", name)
    for i, spot in enumerate((beside(CORNER_LEFT, 0, 24), beside(BOTTOM_LEFT, 0, 30))):
        scene.script("GrassAnimation",
                     scene.prop(f"grass{i}", spot, picture=grass, scale=0.9 + i / 2),
                     min=(-25, -25, -9), max=(25, 25, 9))
    yield from scene.files(CACTUS, SKULL)
