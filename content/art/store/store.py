"""The store's wares as shop tiles: packs that grow with their amount, and the mystery boxes."""

from art.store._shop import lit, microphone, mystery_box, sparkles, ware
from art.currency._treasure import coin, coin_piles, gem, gem_piles, ticket
from draw import (BRASS, BRASS_LIP, RUBY, TEAL, VIOLET, circle, darker, linear, mirrored,
                  path, place, rect, sparkle, svg)
from motion import animation, keys, part, rig, spaced
from tabletop import floor_shadow

GLOWS = {"coins": "#ffd866", "gems": "#3fe0cc", "voice": "#b89cff"}
BOX_GLOWS = {"normal": ("#ffc46b", 2), "rare": ("#6cc0ff", 4), "legendary": ("#d9a0ff", 6)}


def present(colours):
    ribbon = linear(*BRASS)
    bow = path("M0-26C-10-58-46-48-32-30Q-24-23 0-26Z", ribbon, stroke=BRASS_LIP, stroke_width=1.5)
    return (rect(-38, -10, 76, 56, linear(*colours), 6) + rect(-38, -10, 76, 9, darker(colours[1]))
            + mirrored(bow + path("M-4-28C-14-44-30-42-24-33Z", BRASS_LIP))
            + rect(-44, -27, 88, 21, linear(*colours), 5) + rect(-8, -27, 16, 73, ribbon)
            + rect(-9, -35, 18, 13, ribbon, 5, stroke=BRASS_LIP, stroke_width=1.5))


def ranking_flag():
    """The pennant that drops over a featured item and then sways; its words are laid on top."""
    cloth = path("M6 5H66V78L36 64L6 78Z", linear(*RUBY), stroke=BRASS[0], stroke_width=2,
                 stroke_linejoin="round")
    yield "ranking_pennant", svg(72, 80, cloth, rect(0, 0, 72, 8, linear(*BRASS), 4))
    yield "ranking_flag.json", rig(
        [part("rod", y=-36), part("cloth", "store/ranking_pennant", 0, 36, "rod")],
        start=animation(0.4, keys("rod", scaleY=[(0, 0), (0.28, 1.12), (0.4, 1)])),
        loop=animation(2.4, keys("rod", rotation=spaced(0, 2.4, 0, 2, 0, -2, 0))))


def fan(count, x, y, spread, scale):
    """`count` voice tickets fanned out from a point below them."""
    return "".join(
        place(place(ticket(), 0, -30), x, y + 30, scale, (i - (count - 1) / 2) * spread)
        for i in range(count))


def voice_packs():
    bundle = "".join(place(ticket(), 74 + i % 2 * 4, 122 - i * 11, 1.5, 16 - i * 5) for i in range(6))
    return (fan(2, 74, 112, 22, 1.45) + place(microphone(), 124, 108, 0.7, 10),
            fan(4, 70, 116, 18, 1.4) + place(microphone(), 122, 104, 0.95, 8),
            bundle + place(microphone(), 122, 98, 1.2, 6) + place(ticket(), 30, 126, 0.8, -30))


def free_box():
    """The free box in a medallion whose dark groove, of radius 62 about the middle, is where a
    view draws how far the player is towards it."""
    groove = circle(80, 80, 62, "none", stroke="#1c0a1a", stroke_width=9, opacity=0.8)
    return svg(160, 160, lit(80, 80, 80, "#6fe08a", 3),
               circle(80, 82, 74, BRASS_LIP) + circle(80, 80, 74, linear(*BRASS))
               + circle(80, 80, 67, linear(darker(TEAL[1], 0.5), TEAL[1]))
               + groove + circle(80, 80, 56, linear(TEAL[0], TEAL[1]))
               + circle(80, 80, 56, "none", stroke=BRASS[0], stroke_width=1.5),
               floor_shadow(80, 118, 40, 5), mystery_box("normal", 80, 86, 0.42),
               sparkles(3))


def generate():
    yield from ranking_flag()
    shine = sparkle(24, 36, 10) + sparkle(140, 50, 7)
    yield "special", svg(160, 160, place(present(RUBY), 80, 86, 1.15), place(coin(), 32, 130, 0.6),
                         place(gem(), 128, 130, 0.66, 14), shine)
    yield "special_selection", svg(160, 160, place(present(RUBY), 44, 82, 0.72, -14),
                                   place(present(TEAL), 118, 82, 0.72, 14),
                                   place(present(VIOLET), 80, 104, 0.9), shine)
    for kind, piles in (("coins", coin_piles()), ("gems", gem_piles())):
        for level, pile in enumerate(piles, 1):
            yield f"pack_{kind}_{level}", ware(pile, GLOWS[kind], level)
    for level, pack in enumerate(voice_packs(), 1):
        yield f"pack_voice_{level}", ware(pack, GLOWS["voice"], 2 * level)
    for kind, (glow, level) in BOX_GLOWS.items():
        yield f"box_{kind}", ware(mystery_box(kind, 80, 86, 0.68), glow, level)
    yield "box_free", free_box()
