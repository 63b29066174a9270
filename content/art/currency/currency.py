"""The currencies, singly and in piles that grow with the amount."""

from _treasure import coin, coin_piles, gem, gem_piles, no_ads, ticket
from art.icons._glyphs import GLYPHS, stencil
from draw import (BRASS, BRASS_LIP, RUBY, TEAL, TEXT, VIOLET, blur, circle, darker, ellipse, line,
                  linear, place, sparkle, star, svg)


def single(body):
    return svg(96, 96, place(body, 32, 32), view=(64, 64))


def pile(body):
    floor = ellipse(80, 140, 62, 9, "#12040f", opacity=0.45, filter=blur(3))
    return svg(160, 160, floor, body, sparkle(28, 44, 8, TEXT), sparkle(134, 34, 6, TEXT))


def experience():
    return (star(0, 2, 29, BRASS_LIP) + star(0, -0.5, 29, linear(*BRASS))
            + circle(0, -0.5, 17.5, linear(TEAL[1], TEAL[0]), stroke=BRASS_LIP, stroke_width=1.2)
            + line("M-8-1L0-9L8-1M-8 8L0 0L8 8", TEXT, 4))


def token():
    return (circle(0, 2.5, 28, darker(VIOLET[1])) + circle(0, -0.5, 28, linear(*VIOLET))
            + circle(0, -0.5, 24, "none", stroke=TEXT, stroke_width=4, stroke_dasharray="9.4 9.45")
            + place(stencil(GLYPHS["mini_games"], linear(*BRASS)), -16, -17, 32 / 48))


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
    for size, (coins, gems) in enumerate(zip(coin_piles(), gem_piles()), 1):
        yield f"coins_{size}", pile(coins)
        yield f"gems_{size}", pile(gems)
    yield "voice_tickets", pile("".join(
        place(ticket(), 74 + i * 6, 76 + i * 14, 1.7, i * 14 - 14) for i in range(3)))
