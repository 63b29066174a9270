"""The galaxy marbles' rig: a moon that circles the marble, shock rings and flying stars."""

from draw import BRASS, blur, circle, polar, sparkle
from motion import animation, held, keys, part, rig, shown
from tabletop import ball, centred, halo

STARS = [f"star{i}" for i in range(8)]


def burst(reach, rise=0):
    flights = []
    for i, name in enumerate(STARS):
        x, y = polar(0, 0, reach, i * 45)
        flights += keys(name, x=[(0, 0), (0.6, x)], y=[(0, 0), (0.6, y - rise)],
                        rotation=[(0, 0), (0.8, 160)], opacity=shown(0, 0.8, 0.2))
    return animation(0.8, flights)


def shock(first, last):
    return animation(0.8, keys("ring", scale=[(0, first), (0.7, last)], opacity=shown(0, 0.8,
                                                                                      0.25)),
                     keys("nebula", opacity=shown(0, 0.8, 0.3)))


def generate():
    yield "galaxy_ring", centred(
        72, 72, circle(0, 0, 29, "none", stroke="#b48cff", stroke_width=6, filter=blur(2)),
        circle(0, 0, 29, "none", stroke="#ffffff", stroke_width=1.5))
    yield "galaxy_nebula", centred(72, 72, halo(0, 0, 36, "#a070ff"))
    yield "galaxy_moon", centred(12, 12, ball(0, 0, 4.5, "#e6dcff"))
    yield "galaxy_star", centred(16, 16, sparkle(0, 0, 8, BRASS[0]))
    parts = [
        part("nebula", "marbles/galaxy_nebula", opacity=0),
        part("ring", "marbles/galaxy_ring", opacity=0),
        part("orbit"),
        part("moon", "marbles/galaxy_moon", 0, -17, "orbit", opacity=0),
        *(part(name, "marbles/galaxy_star", opacity=0) for name in STARS)
    ]
    orbit = animation(0.5, keys("orbit", linear=True, rotation=[(0, 0), (0.5, 360)]),
                      keys("moon", opacity=held(1)))
    breathe = animation(0.5,
                        keys("nebula", opacity=held(1), scale=[(0, 0.7), (0.25, 0.9), (0.5, 0.7)]))
    yield "galaxy.json", rig(parts, walk_front=orbit, walk_behind=breathe, highlight_front=orbit,
                             highlight_behind=breathe, kill_front=burst(48),
                             kill_behind=shock(0.2, 1.7), new_front=burst(24),
                             new_behind=shock(1.4, 0.4), home_front=burst(28, 26),
                             home_behind=shock(0.3, 1.1))
