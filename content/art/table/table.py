"""The seats' pieces on the board, and the marks that help a player choose."""

from draw import (BRASS, RUBY, SEATS, TEXT, around, blur, circle, darker, group, lighter, line,
                  linear, path, place, radial, rect, shadow, star, star_outline)
from motion import part, rig
from tabletop import BASE, SLOTS, centred, halo, lane_cells, ring_cells


def base(colour):
    holes = "".join(
        circle(x, y + 1, 11.5, lighter(colour, 0.1), opacity=0.55)
        + circle(x, y, 11, linear("#0d040c", darker(colour, 0.72))) for x, y in SLOTS)
    return (star(0, 0, 47, radial(darker(colour, 0.5), darker(colour, 0.74)), inner=0.82,
                 stroke=colour, stroke_width=3, filter=shadow(1, 1))
            + line(star_outline(0, 0, 42.5, inner=0.82), lighter(colour, 0.6), 0.7, opacity=0.6)
            + holes + star(0, 0, 4, lighter(colour, 0.5)))


def socket(colour):
    return circle(0, 0, 6.8, linear(darker(colour, 0.8), darker(colour, 0.35)))


def pieces(seat):
    """All of one seat's pieces as they lie at the bottom of the board, for the themes to turn."""
    lanes = [
        part(f"lane{k}", f"table/lane_{seat}", *cell) for k, cell in enumerate(lane_cells()[:4])
    ]
    return rig([
        part("base", f"table/base_{seat}", *BASE),
        part("start", f"table/start_{seat}",
             *ring_cells()[0]), *lanes
    ])


def generate():
    for seat, colour in enumerate(SEATS):
        yield f"seat_{seat}.json", pieces(seat)
        yield f"base_{seat}", centred(100, 100, base(colour))
        yield f"start_{seat}", centred(
            28, 28, star(0, 0, 13, colour, inner=0.8, stroke=darker(colour), stroke_width=0.8),
            socket(colour))
        yield f"lane_{seat}", centred(28, 28, circle(0, 0, 8.8, colour), socket(colour))
        yield f"step_{seat}", centred(
            24, 24, halo(0, 0, 12, colour),
            circle(0, 0, 6, radial("#ffffff", lighter(colour, 0.3), colour), stroke=TEXT,
                   stroke_width=1.4))
    sights = circle(0, 0, 12, "none") + around(path("M0-9V-15", "none"), 4)
    yield "kill", centred(
        34, 34, halo(0, 0, 17, "#ff2b3d", 0.6),
        *(group(sights, stroke=colour, stroke_width=width, stroke_linecap="round")
          for colour, width in ((TEXT, 4), ("#f01f3a", 2.2))))
    chase = line("M-17-7A18.4 18.4 0 0 1 11-14.7", TEXT, 3) + path("M17-8L6.5-10.5L14-19Z", TEXT)
    yield "swap_mark", centred(48, 48, group(around(chase, 2), filter=shadow(0, 1.2, 0.9)))
    yield "pick_ring", centred(
        40, 40, circle(0, 0, 15, "none", stroke=BRASS[0], stroke_width=5, filter=blur(1.6)),
        circle(0, 0, 15, "none", stroke=TEXT, stroke_width=2))
    yield "card_glow", centred(150, 200, rect(-65, -90, 130, 180, "#ffd76a", 16, filter=blur(4)))
    yield "discard_mark", centred(
        56, 56, circle(0, 0, 22, linear(*RUBY), stroke=TEXT, stroke_width=3, filter=shadow()),
        line("M-9-9L9 9M9-9L-9 9", TEXT, 5.5))
    arrow = path("M0-22L21 2H9V20H-9V2H-21Z", linear(*BRASS), stroke=TEXT, stroke_width=2.5,
                 stroke_linejoin="round", filter=shadow(2, 1.5, 0.6))
    yield "play_arrow", centred(56, 56, place(arrow, 0, -1))
