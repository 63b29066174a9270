"""The flick games' tables and pieces, seen from straight above. Discs are 100 units across and
carry a mark off their centre, so that their spin shows; rings are white, for the game to tint.
Tables are 10 units to a table unit."""

from draw import (BRASS, GREEN, IVORY, RUBY, WALNUT, circle, darker, define, gloss, group,
                  lighter, line, linear, path, place, radial, rect, shadow, star, svg, tag)

R = 50


def disc(face, rim, mark):
    """A puck: a lip, a face, a glossy top and a mark that turns with it."""
    return svg(100, 100,
               circle(R, R, 48, darker(rim[1], 0.35)),
               circle(R, R - 1.5, 46, linear(*rim)),
               circle(R, R - 1.5, 38, radial(lighter(face[0], 0.15), face[1], centre=(0.4, 0.35),
                                               radius=0.7)),
               circle(R, R - 1.5, 38, "none", stroke=darker(face[1], 0.3), stroke_width=2,
                      stroke_opacity=0.5),
               mark,
               gloss(38, 30, 22, 12, 0.45))


def puck_mark(colour):
    return group(star(R, R - 1.5, 15, colour, points=5), circle(R + 27, R - 1.5, 4, colour))


def striker():
    face = ("#e9f3ff", "#9fb4d6")
    emblem = group(circle(R, R - 1.5, 20, "none", stroke="#2c5ea8", stroke_width=5),
                   path("M50 30 L58 48.5 L50 44 L42 48.5 Z", "#2c5ea8"),
                   circle(R + 30, R - 1.5, 4.5, "#2c5ea8"))
    return disc(face, ("#ffffff", "#7f93b8"), emblem)


def ring(width, opacity=1.0):
    """A white ring of `width` units at the edge of a 100-unit disc."""
    return svg(100, 100, circle(R, R, R - width / 2, "none", stroke="#ffffff",
                                stroke_width=width, stroke_opacity=opacity))


def soft_disc(colour, inner_opacity=0.9):
    return svg(100, 100, circle(R, R, R, radial(colour + "e6", colour + "00")))


def strip(body):
    return svg(100, 20, body)


def target_ring(index):
    """One band of the target, as a full disc: the rings are drawn from the outside in. White and
    grey, so that the tint gives its colour and a band edge shows."""
    return svg(100, 100,
               circle(R, R, 49, "#ffffff"),
               circle(R, R, 49, "none", stroke="#bfbfbf", stroke_width=2.5),
               circle(R, R, 43 if index else 0.1, "#f2f2f2"),
               *([star(R, R, 16, "#ffffff", points=4)] if index == 0 else []))


def moonshot_board():
    """A night-blue cloth in a walnut frame, with a moon rising behind the base line."""
    width, height = 280, 470
    cloth = linear("#243a7a", "#121c45")
    stars = "".join(circle(x, y, s, "#ffffff", opacity=o)
                    for x, y, s, o in ((42, 60, 1.6, 0.8), (230, 90, 1.2, 0.6),
                                       (150, 40, 1.0, 0.5), (60, 200, 1.3, 0.5),
                                       (210, 250, 1.5, 0.7), (100, 330, 1.1, 0.4),
                                       (250, 380, 1.2, 0.5), (30, 300, 1.0, 0.4),
                                       (180, 150, 0.9, 0.5), (120, 110, 1.4, 0.6)))
    frame = linear(*WALNUT)
    return svg(width, height,
               rect(0, 0, width, height, frame, radius=26),
               rect(4, 4, width - 8, height - 8, "none", radius=23, stroke=lighter(WALNUT[0]),
                    stroke_width=2, stroke_opacity=0.6),
               rect(15, 15, width - 30, height - 30, cloth, radius=14),
               stars,
               circle(140, 470, 120, radial("#fff2c4aa", "#fff2c400"), opacity=0.6),
               line("M 40 405 L 240 405", "#ffffff", 1.6, stroke_opacity=0.35,
                    stroke_dasharray="6 6"),
               rect(15, 15, width - 30, height - 30, "none", radius=14, stroke="#000000",
                    stroke_width=3, stroke_opacity=0.25))


def pitch():
    """Striped grass with its lines, the goal's box at the top."""
    width, height = 280, 470
    stripes = "".join(rect(15, 15 + i * 44, width - 30, 22, "#3f9a45") for i in range(10))
    lines = group(
        rect(22, 22, width - 44, height - 44, "none", stroke="#ffffff", stroke_width=2.4),
        line("M 22 235 L 258 235", "#ffffff", 2.4),
        circle(140, 235, 34, "none", stroke="#ffffff", stroke_width=2.4),
        rect(75, 22, 130, 58, "none", stroke="#ffffff", stroke_width=2.4),
        rect(105, 22, 70, 24, "none", stroke="#ffffff", stroke_width=2.4),
        circle(140, 235, 3, "#ffffff"),
        stroke_opacity=0.8, opacity=0.85)
    return svg(width, height,
               rect(0, 0, width, height, linear("#2b2f3a", "#161922"), radius=22),
               rect(15, 15, width - 30, height - 30, "#46a84c"),
               stripes, lines,
               rect(15, 15, width - 30, height - 30, "none", stroke="#000000", stroke_width=3,
                    stroke_opacity=0.25))


def goal():
    """The net seen from above, 100 by 40 units: posts, bar and a mesh."""
    mesh = "".join(line(f"M {x} 4 L {x} 30", "#ffffff", 0.8, stroke_opacity=0.55)
                   for x in range(12, 90, 6))
    mesh += "".join(line(f"M 8 {y} L 92 {y}", "#ffffff", 0.8, stroke_opacity=0.55)
                    for y in range(8, 30, 6))
    return svg(100, 40,
               rect(6, 2, 88, 30, "#0b0f18", opacity=0.35),
               mesh,
               rect(4, 30, 92, 5, linear("#ffffff", "#c9ced8"), radius=2.5),
               circle(6, 32.5, 4.5, "#ffffff"), circle(94, 32.5, 4.5, "#ffffff"))


def ball():
    patches = "".join(place(path("M0 -9 L8.5 -2.8 L5.3 7.3 L-5.3 7.3 L-8.5 -2.8 Z", "#1f2430"),
                            x, y) for x, y in ((50, 50), (50, 18), (80, 40), (70, 76), (30, 76),
                                               (20, 40)))
    return svg(100, 100,
               circle(R, R, 48, radial("#ffffff", "#c8ced9", centre=(0.42, 0.38), radius=0.65)),
               group(patches, clip_path=define("clipPath", circle(R, R, 47, "#000"))),
               circle(R, R, 48, "none", stroke="#7c8496", stroke_width=2),
               gloss(38, 30, 20, 11, 0.5))


def bumper(face, rim):
    return svg(100, 100,
               circle(R, R, 49, darker(rim[1], 0.4)),
               circle(R, R - 2, 47, linear(*rim)),
               circle(R, R - 2, 34, radial(lighter(face[0], 0.2), face[1], centre=(0.4, 0.35))),
               circle(R, R - 2, 24, "none", stroke=lighter(face[0], 0.35), stroke_width=3,
                      stroke_opacity=0.7),
               gloss(38, 30, 18, 10, 0.4))


def marker(filled):
    body = (circle(16, 16, 13, linear("#ffffff", "#cfd8ea")) + circle(16, 16, 6, "#2c5ea8")
            if filled else circle(16, 16, 12, "none", stroke="#ffffff", stroke_width=2.5,
                                  stroke_opacity=0.45))
    return svg(32, 32, body)


def generate():
    yield "flick/RedPuck", disc(RUBY, ("#ff8a9a", "#8e1532"), puck_mark("#ffd6dc"))
    yield "flick/BlackPuck", disc(("#4a4f5c", "#1d2029"), ("#6b7080", "#14161c"),
                                  puck_mark("#9aa3b5"))
    yield "flick/WhitePuck", disc(IVORY, ("#ffffff", "#b8ab90"), puck_mark("#8a7a5c"))
    yield "flick/striker", striker()
    yield "flick/touch_indicator", ring(6, 0.9)
    yield "flick/force_circle", svg(100, 100, circle(R, R, 47, "#ffffff", fill_opacity=0.12,
                                                     stroke="#ffffff", stroke_width=4))
    yield "flick/force_circle_hot", svg(100, 100, circle(R, R, 47, "#ff6a3d", fill_opacity=0.18,
                                                         stroke="#ff3d2e", stroke_width=5))
    yield "flick/force_cursor", strip("".join(circle(5 + 10 * i, 10, 3.2, "#ffffff")
                                              for i in range(10)))
    yield "flick/force_arrow", strip(path("M0 6 L84 6 L84 0 L100 10 L84 20 L84 14 L0 14 Z",
                                          linear("#ffe58f", "#ff7a2b", to=(1, 0)),
                                          filter=shadow(1, 1, 0.3)))
    yield "flick/collision_circle", ring(7, 0.85)
    yield "flick/collision_cursor", strip(path("M0 7 L76 7 L76 1 L100 10 L76 19 L76 13 L0 13 Z",
                                               "#ffffff", opacity=0.9))
    yield "flick/on_top_warning", svg(100, 100, circle(R, R, 46, "none", stroke="#ff3d2e",
                                                       stroke_width=7, stroke_dasharray="14 8"))
    yield "flick/slider_track", strip(rect(1, 5, 98, 10, linear("#ffffff", "#b9c2d6"), radius=5,
                                           opacity=0.8))
    yield "flick/slider_knob", svg(100, 100, circle(R, R, 45, linear("#ffffff", "#c9d3e6"),
                                                    stroke="#2c5ea8", stroke_width=6))
    yield "flick/shot", marker(True)
    yield "flick/shot_used", marker(False)
    for index in range(4):
        yield f"moonshot/ring_{index}", target_ring(index)
    yield "moonshot/board", moonshot_board()
    yield "football/pitch", pitch()
    yield "football/goal", goal()
    yield "football/ball", ball()
    yield "football/trail", soft_disc("#ffd24a")
    yield "football/bumper_black", bumper(("#3d4252", "#161922"), ("#8a91a6", "#2a2e3a"))
    yield "football/bumper_white", bumper(("#ffffff", "#cfd6e4"), ("#ffffff", "#8f9ab0"))
    yield "football/bumper_red", bumper(RUBY, ("#ff9aa8", "#8e1532"))
    yield "football/bumper_glow", soft_disc("#fff3a8")
