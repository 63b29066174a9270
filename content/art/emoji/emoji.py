"""The match's emoji, as `<category>_<index>`, and `index.json` with each category's count.

Both numbers travel between players, so new pictures go at the end of their category.
"""

import _things as things
from _faces import FACES
from art.currency._treasure import coin, gem
from art.gifts._objects import (coffee, crown, dates, heart, lantern, lute, rose, slipper, tea,
                                tomato)
from draw import BLUE, BRASS, GREEN, RUBY, SILVER, TEXT, VIOLET, line, place, svg, text

CATEGORIES = {
    "people":
    list(FACES.values()),
    "nature": [
        things.camel(),
        things.falcon(),
        things.cat(),
        things.turtle(),
        things.palm(),
        rose(),
        things.sun(),
        things.moon()
    ],
    "food": [
        coffee(),
        tea(),
        dates(),
        things.wrap(),
        tomato(),
        things.watermelon(),
        things.ice_cream(),
        things.cake()
    ],
    "activity": [
        things.football(),
        things.trophy(),
        things.medal(),
        things.target(),
        lute(),
        things.drum(),
        things.marbles(),
        things.symbol("mini_games", VIOLET)
    ],
    "travel": [
        things.car(),
        things.jeep(),
        things.dhow(),
        things.symbol("travel", SILVER),
        things.rocket(),
        things.balloon(),
        things.carpet(),
        things.tent()
    ],
    "objects": [
        lantern(),
        things.lamp(),
        crown(),
        slipper(),
        things.bomb(),
        things.symbol("hourglass", BLUE),
        place(coin(), scale=1.4),
        place(gem(), scale=1.4)
    ],
    "symbols": [
        heart(),
        things.broken_heart(),
        things.fire(),
        things.symbol("star", BRASS),
        things.symbol("bolt", BRASS),
        things.badge(GREEN, line("M-19 2L-6 15L19-13", TEXT, 10)),
        things.badge(RUBY, line("M-15-15L15 15M15-15L-15 15", TEXT, 10)),
        things.badge(BLUE, text("?!", 0, 19, 54, TEXT, stroke=TEXT, stroke_width=2))
    ],
}


def generate():
    for category, pictures in enumerate(CATEGORIES.values()):
        for index, picture in enumerate(pictures):
            yield f"{category}_{index}", svg(80, 80, place(picture, 50, 50), view=(100, 100))
    yield "index.json", [{
        "name": name,
        "count": len(pictures)
    } for name, pictures in CATEGORIES.items()]
