"""The burst behind a prize, and the gems that fly into a frame as it gains a level."""

from draw import (BRASS, BRASS_LIP, TEAL, TEXT, around, circle, group, lattice_paint, line,
                  place, radial, sparkle, star, star_outline, svg)
from motion import animation, effect, keys, part, rig

LEVELS = 4


def frame_level(level):
    parts = [part("frame", "frames/royal")]
    channels = [keys("frame", scale=[(0, 0), (0.4, 1.15), (0.6, 1)])]
    events = [(0.05, "sfx/item_reveal")]
    for gem in range(level):
        name, lands = f"gem{gem}", 1.2 + 0.7 * gem
        parts.append(part(name, "frames/gem", 30 * (gem - (level - 1) / 2), 66))
        channels.append(keys(name, y=[(lands - 0.4, -66), (lands, 0)],
                             scale=[(lands - 0.6, 0), (lands - 0.4, 2.6), (lands, 1)]))
        events.append((lands, "sfx/reward_reveal"))
    return rig(parts, animation=animation(1 + 0.7 * level, *channels, events=events))


def stage():
    """The lit floor of the majlis under a prize: plum light, a faint lattice and a brass rosette
    that the rays turn inside."""
    size, middle = 720, 360
    light = circle(middle, middle, middle, radial("#8a3a7c", "#5a1f52c0", "#3a0f3460", "#1c0a1a00"))
    lattice = circle(middle, middle, 300, lattice_paint(48, "#ffd977", 0.9), opacity=0.07)
    rosette = group(line(star_outline(middle, middle, 232), BRASS[1], 2.5),
                    line(star_outline(middle, middle, 218, turn=22.5), BRASS_LIP, 1.5),
                    circle(middle, middle, 250, "none", stroke=BRASS[1], stroke_width=1.5,
                           stroke_dasharray="2 9"),
                    opacity=0.25)
    studs = around(place(star(0, -250, 7, BRASS[0]) + circle(0, -250, 2.5, TEAL[0])), 8,
                   middle, middle, 22.5)
    twinkles = group(*(sparkle(x, y, r, "#fff3c4") for x, y, r in
                       ((150, 180, 7), (560, 150, 9), (600, 470, 6), (120, 520, 8),
                        (470, 620, 5), (260, 90, 5))), opacity=0.8)
    return svg(size, size, light, lattice, rosette, group(studs, opacity=0.7), twinkles)


def generate():
    yield "stage", stage()
    yield "burst.json", effect("star", (*BRASS, TEXT, TEAL[0]), (0.6, 1.2), (160, 420), (10, 24),
                               burst=26, drag=2.2, gravity=120, spin=240, growth=0.3)
    for level in range(1, LEVELS + 1):
        yield f"frame_level_{level}.json", frame_level(level)
