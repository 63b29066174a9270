"""White shapes that emitters tint, and the effects of the marble sets and card backs."""

from draw import BRASS, SEATS, blur, circle, group, lighter, path, radial, rect, sparkle, star
from motion import effect
from tabletop import centred, halo

WHITE = "#ffffff"
SHAPES = {
    "glow":
    halo(0, 0, 16, WHITE),
    "spark":
    halo(0, 0, 10, WHITE, 0.7) + sparkle(0, 0, 16),
    "star":
    star(0, 0, 15, WHITE, 5, 0.48),
    "bubble":
    circle(0, 0, 14, radial("#ffffff10", "#ffffff30", WHITE)) + circle(-5, -6, 3, WHITE),
    "shard":
    path("M0-15L9-2L0 15L-9-2Z", "#d0d0d0") + path("M0-15L9-2L0 15Z", WHITE),
    "flame":
    path("M0-15C4-6 10-2 10 5A10 10 0 0 1-10 5C-10-2-4-6 0-15Z", WHITE, filter=blur(0.8)),
    "smoke":
    group(circle(-4, 3, 8, WHITE), circle(5, 2, 7, WHITE), circle(0, -4, 8, WHITE),
          filter=blur(1.5), opacity=0.75),
    "confetti":
    rect(-12, -6, 24, 12, WHITE, 2),
    "leaf":
    path("M-15 0Q0-14 15 0Q0 14-15 0Z", WHITE),
    "coin":
    circle(0, 0, 14, "#d9d9d9") + circle(0, 0, 10, WHITE) + circle(-4, -4, 3, WHITE, opacity=0.8),
}

# What each marble set throws off: the shape, its gravity and its spin.
SETS = {
    "pearl": ("bubble", -40, 0),
    "gem": ("shard", 120, 400),
    "star": ("star", 40, 250),
    "ember": ("flame", -110, 0)
}


def marble_effects(shape, gravity, spin, colour):
    colours = (colour, lighter(colour, 0.45), lighter(colour, 0.85))

    def make(life, speed, size, **rest):
        return effect(shape, colours, life, speed, size, gravity=gravity, spin=spin, **rest)

    return {
        "walk": make((0.35, 0.6), (4, 22), (7, 13), rate=42, loop=True, growth=0.3),
        "kill": make((0.45, 0.8), (90, 190), (11, 20), burst=26, drag=3, growth=0.4),
        "new": make((0.5, 0.7), (60, 75), (8, 13), burst=14, drag=2.5, delay=0.45),
        "home": make((0.7, 1.1), (70, 150), (9, 16), rate=50, duration=0.6, spread=70, drag=1)
    }


def generate():
    for name, shape in SHAPES.items():
        yield name, centred(32, 32, shape)
    for name, style in SETS.items():
        for seat, colour in enumerate(SEATS):
            for event, data in marble_effects(*style, colour).items():
                yield f"{name}_{event}_{seat}.json", data
    # The coins of a won match, thrown up from the middle of the screen and falling.
    yield "coins_burst.json", effect("coin", (BRASS[0], BRASS[1], "#fff1bf"), (1.2, 1.8),
                                     (320, 620), (18, 30), burst=60, gravity=700, spread=70,
                                     spin=300, drag=0.5)
    for name, scale in (("card_sparkle", 1), ("card_sparkle_small", 0.45)):
        yield f"{name}.json", effect("spark", (BRASS[0], WHITE), (0.6, 1.1), (4, 16),
                                     (12 * scale, 24 * scale), rate=14, loop=True, spread=40,
                                     width=110 * scale, height=160 * scale, spin=60)
