"""The rooms of the house that are not open yet: each an arched alcove of the majlis with what the
room will hold, and a wooden sign across it on which the view writes "coming soon"."""

from draw import (BRASS, BRASS_LIP, COPPER, GROUND, IVORY, PANEL, RUBY, SILVER, TEAL, VIOLET,
                  WALNUT, circle, darker, ellipse, gloss, group, lattice_paint, lighter, line,
                  linear, mirrored, path, place, radial, rect, shadow, span, sparkle, star, svg)

# The view writes on the sign, whose middle lies at 385 of the 440.
WIDTH, HEIGHT = 360, 440

ARCH = ("M30 400V170C30 96 96 44 180 12C264 44 330 96 330 170V400Z")


def alcove():
    niche = (path(ARCH, radial("#6a2a60", GROUND[0], GROUND[1], centre=(0.5, 0.42), radius=0.7))
             + path(ARCH, lattice_paint(36, "#ffffff", 0.8), opacity=0.05)
             + ellipse(180, 360, 130, 22, "#0c020a", opacity=0.45))
    rim = (line(ARCH, span(0, 400, *BRASS, "#c07c18"), 9)
           + line(ARCH, BRASS_LIP, 2, opacity=0.6, transform="translate(0 4)")
           + star(180, 18, 15, linear(*BRASS), stroke=BRASS_LIP, stroke_width=2)
           + circle(180, 18, 5, TEAL[0]))
    floor = rect(12, 392, 336, 20, span(392, 412, *WALNUT), 6)
    return niche + floor + rim


def sign():
    ropes = line("M96 330L118 362M264 330L242 362", BRASS[1], 3)
    board = (rect(64, 356, 232, 58, span(356, 414, "#c8864a", "#8a4a1e"), 14,
                  stroke=darker(WALNUT[1], 0.2), stroke_width=3, filter=shadow(4, 4, 0.5))
             + rect(74, 362, 212, 6, "#ffffff", 3, opacity=0.12)
             + "".join(circle(x, 385, 4.5, linear(*BRASS), stroke=BRASS_LIP, stroke_width=1)
                       for x in (82, 278)))
    return ropes + board + circle(96, 328, 5, linear(*BRASS)) + circle(264, 328, 5, linear(*BRASS))


def coin(x, y, size=1.0):
    face = (circle(0, 0, 16, linear(*BRASS), stroke=BRASS_LIP, stroke_width=2)
            + star(0, 0, 9, "none", stroke=BRASS_LIP, stroke_width=1.6) + gloss(-4, -7, 8, 4))
    return place(face, x, y, size)


def coin_stack(x, y, count):
    edge = "".join(ellipse(0, -9 * i, 20, 7, linear(BRASS[1], BRASS_LIP), stroke=BRASS_LIP,
                           stroke_width=1) for i in range(count))
    top = ellipse(0, -9 * count, 20, 7, linear(*BRASS), stroke=BRASS_LIP, stroke_width=1.2)
    return place(edge + top, x, y)


def gem(x, y, size=1.0, colours=TEAL):
    body = (path("M-16-6L-8-16H8L16-6L0 18Z", linear(lighter(colours[0], 0.3), colours[1]),
                 stroke=darker(colours[1], 0.3), stroke_width=1.5, stroke_linejoin="round")
            + path("M-16-6H16M-8-16L-4-6L0 18L4-6L8-16", "none", stroke="#ffffff",
                   stroke_width=1, opacity=0.5))
    return place(body, x, y, size)


def store():
    awning_colours = [RUBY[0], IVORY[0]] * 4
    stripes = "".join(path(f"M{70 + 28 * i} 128H{98 + 28 * i}L{100 + 28 * i} 168Q{86 + 28 * i} "
                           f"180 {70 + 28 * i} 168Z", colour)
                      for i, colour in enumerate(awning_colours[:8]))
    posts = rect(76, 150, 10, 190, span(150, 340, *WALNUT), 4) + rect(274, 150, 10, 190,
                                                                       span(150, 340, *WALNUT), 4)
    awning = (rect(64, 118, 232, 16, span(118, 134, *RUBY), 8) + stripes
              + line("M70 168Q84 180 98 168", darker(RUBY[1]), 1.5, opacity=0.4))
    counter = (rect(60, 268, 240, 72, span(268, 340, *WALNUT), 12, filter=shadow(4, 3, 0.4))
               + rect(56, 262, 248, 16, span(262, 278, "#d99a5c", WALNUT[0]), 8)
               + place(star(0, 0, 16, "none", stroke=BRASS[1], stroke_width=2.5), 180, 308))
    sack = (path("M110 262C88 262 84 226 102 210L96 196H140L134 210C152 226 148 262 126 262Z",
                 linear(*COPPER), stroke=darker(COPPER[1]), stroke_width=2)
            + line("M100 204H136", BRASS_LIP, 4) + coin(118, 238, 0.7))
    goods = (sack + coin_stack(178, 262, 4) + coin_stack(206, 262, 2) + coin(194, 218, 0.9)
             + gem(244, 248, 1.1) + gem(268, 254, 0.8, VIOLET) + gem(256, 226, 0.8, RUBY))
    return posts + awning + counter + goods + sparkle(238, 198, 7, BRASS[0])


def banner(x, colours, turn):
    cloth = (path("M-30 0H30V112L0 94L-30 112Z", span(0, 112, *colours),
                  stroke=darker(colours[1]), stroke_width=2)
             + star(0, 46, 17, linear(*BRASS), stroke=BRASS_LIP, stroke_width=1.5)
             + line("M-30 10H30", BRASS[1], 3))
    return (line(f"M{x - 40} 112H{x + 40}", span(106, 118, *BRASS), 7)
            + place(cloth, x, 116, 1, turn))


def guild():
    shield = (path("M180 168C212 180 232 178 250 170V236C250 282 214 310 180 326C146 310 110 282 "
                   "110 236V170C128 178 148 180 180 168Z", span(168, 326, *TEAL),
                   stroke=linear(*BRASS), stroke_width=8, filter=shadow(5, 4, 0.5))
              + path("M180 186V306M124 236H236", "none", stroke=darker(TEAL[1], 0.25),
                     stroke_width=3, opacity=0.6)
              + star(180, 240, 30, linear(*BRASS), stroke=BRASS_LIP, stroke_width=2)
              + circle(180, 240, 9, RUBY[0]) + gloss(150, 196, 22, 9, 0.35))
    swords = mirrored(place(line("M0 0L118 150", span(0, 150, *SILVER), 7)
                            + line("M96 130L128 116", linear(*BRASS), 8)
                            + circle(128, 168, 7, linear(*BRASS)), 62, 146), 180)
    return (banner(82, RUBY, 3) + banner(278, VIOLET, -3) + swords + shield
            + sparkle(250, 160, 7, BRASS[0]) + sparkle(112, 180, 5, BRASS[0]))


def podium():
    steps = [(150, 236, 60, 104, BRASS, "1"), (88, 266, 62, 74, SILVER, "2"),
             (212, 282, 62, 58, COPPER, "3")]
    drawn = ""
    for x, top, width, height, colours, _ in steps:
        drawn += (rect(x, top, width, height, span(top, top + height, *colours), 8,
                       stroke=darker(colours[1], 0.25), stroke_width=2)
                  + rect(x + 6, top + 6, width - 12, 6, "#ffffff", 3, opacity=0.35)
                  + star(x + width / 2, top + 36, 11, darker(colours[1], 0.2), opacity=0.8))
    return group(drawn, filter=shadow(4, 3, 0.4))


def trophy():
    cup = (path("M154 132H206C206 176 196 196 180 202C164 196 154 176 154 132Z",
                span(132, 202, *BRASS), stroke=BRASS_LIP, stroke_width=2)
           + line("M154 142C132 142 134 172 158 176M206 142C228 142 226 172 202 176",
                  BRASS[1], 5)
           + rect(172, 200, 16, 14, linear(*BRASS)) + rect(160, 212, 40, 12, span(212, 224,
                                                                                  *WALNUT), 4)
           + star(180, 160, 10, "#fff3c4", opacity=0.9) + gloss(166, 146, 6, 12, 0.5))
    return cup


def ranking():
    return (podium() + place(trophy(), 0, 12) + sparkle(134, 136, 8, BRASS[0])
            + sparkle(228, 126, 6, "#ffffff") + sparkle(250, 230, 5, BRASS[0])
            + coin(118, 250, 0.8) + coin(243, 266, 0.7))


def exchange():
    beam = (rect(176, 140, 8, 190, span(140, 330, *BRASS), 4)
            + path("M138 330H222L210 344H150Z", span(330, 344, *WALNUT))
            + line("M96 162L264 150", span(140, 170, *BRASS), 8)
            + star(180, 156, 13, linear(*BRASS), stroke=BRASS_LIP, stroke_width=2)
            + circle(180, 156, 4, RUBY[0]))
    left = (line("M96 162L70 246M96 162L122 246", BRASS[1], 2)
            + path("M58 246H134Q128 268 96 270Q64 268 58 246Z", span(246, 270, *BRASS),
                   stroke=BRASS_LIP, stroke_width=2)
            + coin_stack(84, 246, 3) + coin(110, 232, 0.75))
    right = (line("M264 150L238 234M264 150L290 234", BRASS[1], 2)
             + path("M226 234H302Q296 256 264 258Q232 256 226 234Z", span(234, 258, *BRASS),
                    stroke=BRASS_LIP, stroke_width=2)
             + gem(250, 222, 0.8) + gem(276, 224, 0.75, VIOLET) + gem(263, 204, 0.7, RUBY))
    arrows = (line("M120 108Q180 76 236 100", TEAL[0], 6)
              + path("M232 86L252 106L228 114Z", TEAL[0]))
    return group(beam + left + right, filter=shadow(4, 3, 0.4)) + arrows + sparkle(
        300, 196, 6, BRASS[0]) + sparkle(62, 214, 5, "#ffffff")


ROOMS = {"store": store, "guild": guild, "ranking": ranking, "exchange": exchange}


def generate():
    for name, room in ROOMS.items():
        yield name, svg(WIDTH, HEIGHT, alcove(), room(), sign())
