"""A temple floor in the rain forest, with a totem, a hungry plant and a nest."""

from _board import Board, cover, ground_art, studs
from _props import barrel, egg, frond, glare, shaded, skull, tuft
from _scene import (BOTTOM_LEFT, BOTTOM_RIGHT, CORNER_LEFT, CORNER_RIGHT, TOP_LEFT, TOP_RIGHT,
                    Scene, at, beside)
from draw import (around, blur, circle, ellipse, group, line, mirrored, path, place, rect, shadow)
from motion import animation, effect, keys, part, shown, spaced
from tabletop import floor_shadow, rounded, scatter, tile

TOTEM = (floor_shadow(0, 48, 34, 8) + mirrored("".join(
    place(ellipse(20, 0, 20, 6, shaded(colour)), 12, -22, turn=turn)
    for colour, turn in (("#e8453c", -34), ("#ffc233", -10),
                         ("#2fc0b0", 14)))) + rect(-22, -44, 44, 92, barrel("#b97a3e"), 7)
         + line("M-22 2H22M-22-34H22", "#5a3014", 2.5) + mirrored(
             circle(10, -21, 7, "#fff0c8") + circle(10, -21, 3.2, "#2b1622")
             + path("M3 16L18 10V20H3Z", "#2fc0b0")) + path("M-6-14H6L0-1Z", "#ffc233")
         + rect(-15, 27, 30, 13, "#3a1410", 4)
         + path("M-13 27l4 7 4-7 5 7 5-7 4 7 4-7Z", "#fff0c8"))
JAW = (path("M0 0Q4-26 28-22Q42-18 44 0Z", rounded("#e0345a"), stroke="#7a1230")
       + path("M10 0l4 7 4-7 4 7 4-7 4 7 4-7 4 7 4-7Z", "#fffaf0") + line("M2 0H44", "#8fe06a", 3)
       + circle(18, -13, 3, "#ffd9a0") + circle(30, -12, 2.2, "#ffd9a0"))
STEM = (floor_shadow(0, 46, 28, 7) + line("M0 44C14 20-26 14-16-14", "#3f9a45", 7)
        + mirrored(place(frond("#3fae55"), 0, 45, 0.7, 66)))
PALM = group(around(place(frond("#1f8a4a"), scale=1.25), 7),
             around(place(frond("#4fbf5a"), scale=0.85), 7, start=26),
             around(circle(0, -6, 6.5, rounded("#7a4a22")), 3), filter=shadow(5, 4, 0.5))
NEST = floor_shadow(0, 10, 32, 16) + ellipse(0, 4, 31, 19, "#5a3a18") + "".join(
    place(line("M-30 0A30 17 0 0 0 30 0", colour, 2.4), 0, y, turn=turn)
    for colour, y, turn in (("#b98a48", 6, 9), ("#8a622c", 8, -10), ("#d9b068", 3, -3),
                            ("#a5783a", 5, 16)))


def plant(scene):
    jaw = scene.picture("jaw", 92, 52, JAW)
    bite = spaced(0, 1, 0, 26, -14, 26, -14, 20, 0)
    scene.actor(
        "plant", TOP_RIGHT, [
            part("stem", scene.picture("stem", 96, 116, STEM)),
            part("head", "", -16, -16, rotation=-20),
            part("lower", jaw, parent="head", scaleY=-0.8, rotation=16),
            part("upper", jaw, parent="head", rotation=-16)
        ], {
            "NextAnimation":
            animation(1, keys("upper", rotation=[(t, -v)
                                                 for t, v in bite]), keys("lower", rotation=bite),
                      keys("head", scale=spaced(0, 1, 1, 1.25, 1.25, 1)), events=[(0.3, "0"),
                                                                                  (0.63, "0")])
        }, radius=44, scale=0.9)
    scene.script("AnimationEventPlaySounds", "plant", AudioClips="scenery/knock")


def generate():
    leaves = scatter(
        330, 620, lambda x, y, dice: place(frond(dice.choice(
            ("#14532f", "#1a6638", "#0f4630"))), x, y, dice.uniform(1.1, 2),
                                           dice.random() * 360))
    ground = ground_art(("#123f26", "#08241a"), group(leaves, opacity=0.75))
    slabs = tile(96, 64, line("M0 0H96M0 32H96M20 0V32M68 32V64", "#2a3328", 2),
                 rect(20, 0, 76, 32, "#fff", opacity=0.14))
    moss = group(
        scatter(34, 250, lambda x, y, dice: ellipse(x, y, dice.uniform(12, 34), 13, "#4f9a3a"), 4),
        opacity=0.5, filter=blur(5))
    wheel = (circle(0, 0, 64, "#3a4536", stroke="#e0b850", stroke_width=2.5)
             + studs(12, 52, line("M-8 5V-5H8V5H-2V0", "#e0b850", 2)) + circle(0, 0, 40, "#28301f"))
    sprig = "".join(place(frond("#3fae55"), 0, 0, 0.42, turn) for turn in (-95, 95, -130, 130))
    board = Board("#4a5442", ("#9aa388", "#6c775e"), "#3d4a36", "#e4dcb8", "#2a2c1a", "#c9a848",
                  surface=cover(slabs, 0.45) + moss, emblem=wheel, trim=studs(4, 254, sprig, 45))
    scene = Scene("jungle", ground, board)
    scene.add("totem", TOP_LEFT, 112, 120, TOTEM, radius=44, scale=0.85, unit=30)
    scene.add("totem_fire", at(0, 0), 64, 96,
              glare("#ff3a1c", 10, -21) + ellipse(0, 34, 17, 9, "#ff4a1c", filter=blur(3)),
              parent="totem", alpha=0)
    scene.emitter(
        "smoke", at(0, -44),
        effect("smoke", ("#e8e0d0", "#ffb070"), (0.9, 1.5), (24, 50), (14, 24), rate=20, loop=True,
               spread=40, growth=2.2, spin=40), False, parent="totem")
    scene.script("TotemAnim", "totem", smoke="smoke", glow="totem_fire")
    plant(scene)
    scene.actor(
        "skull", CORNER_LEFT, [
            part("bone", scene.picture("bone", 60, 64,
                                       floor_shadow(0, 20, 20, 6) + skull())),
            part("eyes", scene.picture("eyes", 52, 36, glare("#6aff5a", 10, -2)), parent="bone",
                 opacity=0)
        ], {
            "NextAnimation":
            animation(
                1.2, keys("eyes", opacity=shown(0, 1.2, 0.2)),
                keys("bone", y=spaced(0, 1.2, 0,
                                      *(-9, -3) * 4, 0), rotation=spaced(
                                          0, 1.2, 0, -12, 12, -12, 0)))
        }, radius=28)
    scene.script("QuibTheme", PlantAnimator="plant", SkullAnimator="skull")
    scene.add("nest", CORNER_RIGHT, 84, 72, NEST)
    speckled = scene.picture(
        "egg", 44, 56,
        egg(rounded("#bfe8e0"),
            *(circle(x, y, 2, "#4a8a86")
              for x, y in ((6, -10), (-9, 6), (10, 8), (1, 15), (0, 0)))))
    for i, (x, y) in enumerate(((0, -9), (-13, -1), (13, 0))):
        scene.prop(f"egg{i}", at(x, y), picture=speckled, parent="nest", scale=0.55, rotation=x,
                   radius=30, swing=5)
    scene.script("ShakeEggs", "nest")
    palm, grass = scene.picture("palm", 180, 180,
                                PALM), scene.picture("grass", 84, 92, tuft("#5fbf4a"))
    for i, spot in enumerate((BOTTOM_LEFT, BOTTOM_RIGHT)):
        scene.script(
            "AnimateTrees",
            scene.prop(f"palm{i}", spot, picture=palm, radius=66, rotation=i * 25, unit=18))
    for i, spot in enumerate((beside(TOP_LEFT, -28, 48), beside(TOP_RIGHT, 34, 46))):
        scene.script("GrassAnimation", scene.prop(f"grass{i}", spot, picture=grass, scale=0.65),
                     min=(-25, -25, -10), max=(25, 25, 10))
    yield from scene.files(TOTEM, place(PALM, scale=0.7))
