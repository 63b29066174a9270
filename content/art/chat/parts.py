"""The chat's own pieces: the pin, the lock, the pinned bar, the level-up and the exchange sheet."""

from draw import (BRASS, BRASS_LIP, GROUND, IVORY, PANEL, RUBY, SILVER, TEAL, VIOLET, circle,
                  darker, gloss, group, lattice_paint, lighter, line, linear, path, place, polar,
                  radial, rect, shadow, sparkle, star, svg)

PIN_HEAD = "M14 6H34L31 11V20L38 27H10L17 20V11Z"


def pin(crossed=False):
    body = group(
        path(PIN_HEAD, linear(*RUBY), stroke=darker(RUBY[1]), stroke_width=2,
             stroke_linejoin="round"),
        rect(22, 27, 4, 15, linear(*SILVER), 2),
        gloss(22, 12, 5, 3, 0.45), filter=shadow(1.5, 1.5))
    body = group(body, transform="rotate(30 24 24)")
    if crossed:
        body += line("M9 39L39 9", "#2a0a24", 7) + line("M9 39L39 9", lighter(BRASS[1]), 3.5)
    return svg(48, 48, body)


def lock():
    return svg(48, 48, group(
        line("M15 22V15A9 9 0 0 1 33 15V22", linear(*SILVER), 5),
        rect(9, 21, 30, 22, linear(*BRASS), 6, stroke=BRASS_LIP, stroke_width=2),
        circle(24, 30, 3.5, BRASS_LIP), rect(22.5, 31, 3, 7, BRASS_LIP, 1.5),
        gloss(18, 25, 7, 2.5, 0.5), filter=shadow(1.5, 1.5)))


def band(width, height, edge, ink):
    return svg(width, height,
               rect(1, 1, width - 2, height - 2, linear(*ink), 14, stroke=edge, stroke_width=2),
               rect(2, 2, width - 4, height - 4, lattice_paint(22, "#ffffff10"), 13))


def pinned_bar():
    width, height = 400, 50
    return svg(width, height,
               rect(1, 1, width - 2, height - 2, linear(PANEL[0], darker(PANEL[1], 0.2)), 14,
                    stroke=BRASS[1], stroke_width=2),
               rect(2, 2, width - 4, height - 4, lattice_paint(22, "#ffffff0c"), 13),
               rect(6, 8, 5, height - 16, linear(*RUBY), 2.5))


def rays():
    size, centre = 400, 200
    beams = "".join(
        path(f"M{centre} {centre}L{polar(centre, centre, 200, angle - 5)[0]:.1f} "
             f"{polar(centre, centre, 200, angle - 5)[1]:.1f}L"
             f"{polar(centre, centre, 200, angle + 5)[0]:.1f} "
             f"{polar(centre, centre, 200, angle + 5)[1]:.1f}Z",
             radial("#ffe58f90", "#ffe58f00", radius=0.5))
        for angle in range(0, 360, 24))
    return svg(size, size, circle(centre, centre, 190, radial("#f2a72b70", "#f2a72b00")), beams,
               sparkle(90, 110, 10), sparkle(320, 90, 8), sparkle(300, 300, 12),
               sparkle(110, 310, 7))


def shine():
    return svg(200, 200, circle(100, 100, 98, radial("#fff6e5c0", "#ffe58f60", "#ffe58f00")),
               star(100, 100, 96, "#ffe58f40", points=12, inner=0.3))


def level_one():
    return svg(120, 120, group(
        circle(60, 60, 54, linear(*VIOLET), stroke=linear(*SILVER), stroke_width=7),
        circle(60, 60, 44, "none", stroke="#ffffff30", stroke_width=2),
        gloss(48, 34, 22, 10, 0.3), filter=shadow(2, 2)))


def shard(x, y, scale, colours):
    body = path("M0-26L14-6L8 24L-8 24L-14-6Z", linear(*colours), stroke=darker(colours[1]),
                stroke_width=2, stroke_linejoin="round") + path("M0-26L3-6L0 24", "#ffffff40")
    return place(body, x, y, scale)


def chest(x, y, scale):
    body = group(
        rect(-40, -8, 80, 44, linear("#b9783a", "#6f3d17"), 8, stroke="#4a2505", stroke_width=3),
        path("M-40-8Q-40-34 0-34Q40-34 40-8Z", linear("#c98a48", "#8a4d1e"), stroke="#4a2505",
             stroke_width=3),
        rect(-44, -12, 88, 9, linear(*BRASS), 4, stroke=BRASS_LIP, stroke_width=2),
        rect(-9, -6, 18, 20, linear(*BRASS), 4, stroke=BRASS_LIP, stroke_width=2),
        filter=shadow(3, 3))
    return place(body, x, y, scale)


def arrow(x, y, scale, turn=0):
    body = path("M-30-10H6V-24L32 0L6 24V10H-30Z", linear(*BRASS), stroke=BRASS_LIP,
                stroke_width=3, stroke_linejoin="round")
    return place(body, x, y, scale, turn)


def exchange(width, height, tall):
    ground = rect(0, 0, width, height, linear(GROUND[0], darker(GROUND[1], 0.1)), 18)
    paint = rect(0, 0, width, height, lattice_paint(26, "#ffffff0c"), 18)
    if tall:
        parts = (shard(110, 80, 1.5, TEAL) + shard(180, 66, 1.8, RUBY) + shard(250, 80, 1.5,
                                                                              VIOLET)
                 + arrow(180, 170, 1.2, 90) + chest(180, 268, 1.3))
    else:
        parts = (shard(80, 130, 1.5, TEAL) + shard(140, 112, 1.8, RUBY) + shard(200, 130, 1.5,
                                                                               VIOLET)
                 + arrow(290, 128, 1.3) + chest(420, 140, 1.4))
    glow = circle(width / 2, height / 2, min(width, height) / 2, radial("#ffe58f30", "#ffe58f00"))
    return svg(width, height, ground, paint, glow, parts, sparkle(width - 40, 36, 9),
               sparkle(40, height - 40, 7))


def admin_seal():
    return svg(32, 32, group(star(16, 16, 15, linear(*BRASS), points=8, inner=0.8,
                                  stroke=BRASS_LIP, stroke_width=1.5),
                             star(16, 16, 7, IVORY[0], points=5, inner=0.5),
                             filter=shadow(1, 1)))


def guild_tag():
    shield = "M16 3Q22 6 28 5V16C28 23 22 27 16 30C10 27 4 23 4 16V5Q10 6 16 3Z"
    return svg(32, 32, group(path(shield, linear(*TEAL), stroke="#0b5a52", stroke_width=1.5),
                             star(16, 16, 6, IVORY[0], points=8, inner=0.6),
                             filter=shadow(1, 1)))


def generate():
    yield "pin", pin()
    yield "unpin", pin(crossed=True)
    yield "lock", lock()
    yield "lock_band", band(400, 52, BRASS[1], ("#33112f", "#1c0a1a"))
    yield "pinned_bar", pinned_bar()
    yield "level_up_rays", rays()
    yield "level_shine", shine()
    yield "level_one", level_one()
    yield "exchange_info_tall", exchange(360, 340, True)
    yield "exchange_info_wide", exchange(520, 260, False)
    yield "admin_seal", admin_seal()
    yield "guild_tag", guild_tag()
