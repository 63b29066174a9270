"""The currencies, singly and in piles that grow with the amount."""

from _treasure import coin, flat_coin, gem, stack, ticket
from art.icons._glyphs import GLYPHS, stencil
from draw import (BRASS, BRASS_LIP, RUBY, TEAL, TEXT, VIOLET, WALNUT, blur, circle, darker, ellipse,
                  line, linear, path, place, radial, rect, sparkle, star, svg)


def single(body):
    return svg(96, 96, place(body, 32, 32), view=(64, 64))


def pile(body):
    floor = ellipse(80, 140, 62, 9, "#12040f", opacity=0.45, filter=blur(3))
    return svg(160, 160, floor, body, sparkle(28, 44, 8, TEXT), sparkle(134, 34, 6, TEXT))


def heap(piece, y, rows, scale):
    """Rows of `piece`, the narrowest on top, ending at height y."""
    step = 44 * scale
    return "".join(
        place(piece, 80 + (i - (count - 1) / 2) * step, y
              - (len(rows) - 1 - row) * step * 0.55, scale, (row * 37 + i * 53) % 50 - 25)
        for row, count in enumerate(rows) for i in range(count))


def pouch(piece, colours):
    cloth = radial(*colours, centre=(0.35, 0.35), radius=0.75)
    return (ellipse(80, 52, 34, 10, darker(colours[1], 0.5)) + heap(piece, 48, (2, 3), 0.48)
            + path("M58 72C20 96 20 140 58 141H102C140 140 140 96 102 72Z", cloth)
            + path("M44 51Q80 68 116 51L102 76H58Z", linear(*colours))
            + line("M57 75Q80 83 103 75M96 79Q108 86 108 98", BRASS[0], 5)
            + star(78, 111, 17, linear(*BRASS)) + circle(78, 111, 6, colours[1])
            + place(piece, 126, 126, 0.55, 12))


def coffer(piece, colours):
    return (path("M30 84L36 36Q80 18 124 36L130 84Z", darker(colours[1], 0.4), stroke=BRASS[1],
                 stroke_width=5, stroke_linejoin="round") + heap(piece, 84, (2, 3, 4), 0.56)
            + rect(26, 88, 108, 52, linear(*colours), 7) + rect(38, 88, 10, 52, linear(*BRASS))
            + rect(112, 88, 10, 52, linear(*BRASS)) + rect(22, 85, 116, 11, linear(*BRASS), 5)
            + star(80, 106, 16, linear(*BRASS), stroke=BRASS_LIP) + circle(80, 106, 4.5, BRASS_LIP)
            + place(piece, 22, 130, 0.5, -14) + place(piece, 138, 131, 0.46, 18))


def experience():
    return (star(0, 2, 29, BRASS_LIP) + star(0, -0.5, 29, linear(*BRASS))
            + circle(0, -0.5, 17.5, linear(TEAL[1], TEAL[0]), stroke=BRASS_LIP, stroke_width=1.2)
            + line("M-8-1L0-9L8-1M-8 8L0 0L8 8", TEXT, 4))


def token():
    return (circle(0, 2.5, 28, darker(VIOLET[1])) + circle(0, -0.5, 28, linear(*VIOLET))
            + circle(0, -0.5, 24, "none", stroke=TEXT, stroke_width=4, stroke_dasharray="9.4 9.45")
            + place(stencil(GLYPHS["mini_games"], linear(*BRASS)), -16, -17, 32 / 48))


def no_ads():
    return (circle(0, 0, 27, TEXT) + place(stencil(GLYPHS["ad"], VIOLET[1]), -19, -19, 38 / 48)
            + circle(0, 0, 26, "none", stroke=linear(*RUBY), stroke_width=7)
            + line("M-17-17L17 17", RUBY[0], 6))


def generate():
    singles = {
        "coin": coin(),
        "gem": gem(),
        "voice_ticket": ticket(),
        "experience": experience(),
        "token": token(),
        "no_ads": no_ads(),
        "season_pass": ticket(RUBY, "crown")
    }
    for name, body in singles.items():
        yield name, single(body)
    coin_piles = (stack(64, 122, 4) + place(coin(), 104, 112, 0.9, 10),
                  stack(78, 110, 8) + stack(44, 124, 4) + stack(116, 120, 5)
                  + place(coin(), 84, 118, 0.8) + place(flat_coin(), 128, 134, 0.8),
                  pouch(coin(), RUBY), coffer(coin(), WALNUT))
    gem_piles = (place(gem(), 56, 114, 0.9, -20) + place(gem(), 96, 104, 1.25, 10),
                 heap(gem(), 118, (1, 2, 3), 0.88), pouch(gem(), VIOLET), coffer(gem(), VIOLET))
    for size, (coins, gems) in enumerate(zip(coin_piles, gem_piles), 1):
        yield f"coins_{size}", pile(coins)
        yield f"gems_{size}", pile(gems)
    yield "voice_tickets", pile("".join(
        place(ticket(), 74 + i * 6, 76 + i * 14, 1.7, i * 14 - 14) for i in range(3)))
