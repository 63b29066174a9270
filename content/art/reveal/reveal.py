"""The burst behind a prize, and the gems that fly into a frame as it gains a level."""

from draw import BRASS, TEAL, TEXT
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


def generate():
    yield "burst.json", effect("star", (*BRASS, TEXT, TEAL[0]), (0.6, 1.2), (160, 420), (10, 24),
                               burst=26, drag=2.2, gravity=120, spin=240, growth=0.3)
    for level in range(1, LEVELS + 1):
        yield f"frame_level_{level}.json", frame_level(level)
