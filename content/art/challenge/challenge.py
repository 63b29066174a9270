"""The challenge's rewards, one picture for each of its five tasks: coins, gems and voice tickets
that grow from the first task to the last, on a halo that brightens with them."""

from art.currency._treasure import coffer, coin_piles, gem_piles, heap, pouch, ticket
from draw import BRASS, RUBY, TEAL, TEXT, VIOLET, WALNUT, blur, circle, ellipse, radial, sparkle, svg

HALOS = {"coin": BRASS, "gem": TEAL, "voice": VIOLET}


def halo(colours, step):
    glow = radial(colours[0], colours[1])
    return (circle(80, 84, 50 + 5 * step, glow, opacity=0.16 + 0.07 * step, filter=blur(6))
            + ellipse(80, 142, 58, 8, "#12040f", opacity=0.45, filter=blur(3)))


def tickets():
    single = ticket()
    return (
        heap(single, 116, (1,), 1.3),
        heap(single, 118, (2,), 1.05),
        heap(single, 122, (1, 2), 0.95),
        pouch(single, RUBY),
        coffer(single, WALNUT),
    )


def picture(kind, step, body):
    spots = ((26, 40), (136, 30), (140, 96))[:step // 2 + 1]
    shine = "".join(sparkle(x, y, 5 + step, TEXT) for x, y in spots)
    return svg(160, 160, halo(HALOS[kind], step), body, shine)


def generate():
    piles = {"coin": coin_piles()[:5], "gem": gem_piles()[:5], "voice": tickets()}
    for kind, bodies in piles.items():
        for step, body in enumerate(bodies):
            yield f"{kind}_{step + 1}", picture(kind, step, body)
