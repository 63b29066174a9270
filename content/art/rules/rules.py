"""The diagrams of the rules pages. The reader is the blue seat, at the bottom."""

import math

from art.marbles.marbles import glass
from art.table.table import base, socket
from art.themes._board import Board
from draw import (BRASS, GREEN, RUBY, SEATS, TEXT, circle, clip, group, line, linear, outline, path,
                  place, rect, shadow, star, svg, text)
from tabletop import BASE, SLOTS, lane_cells, ring_cells, turned

RING, LANES = ring_cells(), lane_cells()
BLUE, RED, PARTNER, YELLOW = range(4)
SIDE = 440


def quarter(seat):
    """Seats go round against the direction of travel."""
    return -seat % 4


def stone(seat, cell):
    return group(place(glass(SEATS[seat]), *cell, 0.48), filter=shadow(1, 1))


def in_base(seat, count):
    return "".join(
        stone(seat, turned(BASE[0] + x, BASE[1] + y, quarter(seat))) for x, y in SLOTS[:count])


def at_home(seat, count):
    lane = LANES[4 * quarter(seat):][:4]
    return "".join(stone(seat, cell) for cell in lane[4 - count:])


def board(*body):
    wood = Board("#5a2f12", ("#bd7c3c", "#8a4f20"), "#74401a", "#f3e2bb", "#40200e", "#f0c56a")
    seats = "".join(
        place(place(base(colour), *BASE) + place(star(0, 0, 13, colour) + socket(colour), *RING[0])
              + "".join(place(circle(0, 0, 8.8, colour) + socket(colour), *cell)
                        for cell in LANES[:4]), turn=90 * quarter(seat))
        for seat, colour in enumerate(SEATS))
    return wood.draw() + seats + "".join(body)


def arrow(points, colour=SEATS[BLUE]):
    (x0, y0), (x1, y1) = points[-2:]
    head = place(path("M6 0L-6-7V7Z", colour, stroke=TEXT, stroke_width=1.4), x1, y1,
                 turn=math.degrees(math.atan2(y1 - y0, x1 - x0)))
    route = outline(points).rstrip("Zz")
    return line(route, TEXT, 6.5) + line(route, colour, 4) + head


def steps(cells):
    return "".join(
        circle(x, y, 8, SEATS[BLUE], stroke=TEXT, stroke_width=1.2) + text(str(n), x, y + 4, 11, TEXT)
        for n, (x, y) in enumerate(cells, 1))


def sign(cell, allowed, dx=0, dy=0):
    mark = "M-5 0L-1.5 4L5-4" if allowed else "M-4-4L4 4M4-4L-4 4"
    disc = circle(0, 0, 10, linear(*(GREEN if allowed else RUBY)), stroke=TEXT, stroke_width=1.5)
    return place(disc + line(mark, TEXT, 2.6), cell[0] + dx, cell[1] + dy)


def whole(*body):
    return svg(SIDE, SIDE, place(board(*body), SIDE / 2, SIDE / 2 - 3, SIDE / 510))


def close_up(x, y, *body):
    zoom, window = 1.75, (3, 3, SIDE - 6, SIDE - 6)
    scene = place(board(*body), SIDE / 2 - x * zoom, SIDE / 2 - y * zoom, zoom)
    return svg(SIDE, SIDE,
               group(rect(*window, "#11535a"), scene, clip_path=clip(rect(*window, "#000", 24))),
               rect(*window, "none", 24, stroke=BRASS[1], stroke_width=3))


def generate():
    others = "".join(in_base(seat, 4) for seat in (RED, PARTNER, YELLOW))
    yield "track", whole(arrow(RING[:75] + LANES[:4]), stone(BLUE, RING[0]), in_base(BLUE, 3), others)
    yield "out", close_up(-80, 135, in_base(BLUE, 3), arrow([(-120, 158), (-95, 200), (-59, 209)]),
                          stone(BLUE, RING[0]))
    yield "safe", close_up(-30, 135, in_base(BLUE, 3), stone(BLUE, RING[0]),
                           arrow([RING[70], RING[72], RING[75]], SEATS[RED]), stone(RED, RING[70]),
                           sign(RING[75], False, 0, 23))
    yield "kill", close_up(-80, 115, in_base(BLUE, 3), stone(BLUE, RING[2]), steps(RING[3:8]),
                           star(*RING[8], 20, BRASS[0], inner=0.55), stone(RED, RING[8]),
                           arrow([(-72, 64), (-20, 70), (32, 96)], SEATS[RED]))
    yield "pass", close_up(-90, 115, in_base(BLUE, 3), stone(BLUE, RING[1]), steps(RING[2:10]),
                           stone(RED, RING[4]), sign(RING[4], True, 24), stone(YELLOW, RING[9]),
                           sign(RING[10], False, 0, -4))
    yield "home", close_up(0, 135, stone(BLUE, RING[71]), steps(RING[72:75] + LANES[:2]),
                           at_home(BLUE, 2), in_base(BLUE, 1))
    yield "back", close_up(-10, 135, stone(BLUE, RING[0]), steps(RING[75:71:-1]), in_base(BLUE, 3))
    yield "team", whole(at_home(BLUE, 4), at_home(PARTNER, 2), in_base(PARTNER, 1),
                        in_base(RED, 2), at_home(RED, 1), stone(RED, RING[12]), in_base(YELLOW, 3),
                        stone(YELLOW, RING[50]), arrow(RING[29:37] + LANES[8:10], SEATS[PARTNER]),
                        stone(PARTNER, RING[29]))
