"""Swatches of the chat bubbles and font colours, in the colours that the catalogue gives them."""

import json
from pathlib import Path

from draw import (ARABIC_FONT, BRASS, GROUND, circle, line, linear, path, sparkle, svg, text)

CATALOGUE = Path(__file__).parents[2] / "data" / "unlockables.json"
BUBBLE = "M24 18H88Q106 18 106 36V64Q106 82 88 82H44L22 99L25 82Q6 82 6 64V36Q6 18 24 18Z"


def bubble(record):
    back, lower, border, words = (record[field][:7]
                                  for field in ("BubbleBackColor", "BubbleBackColor2",
                                                "BubbleBorderColor", "MessageColor"))
    shine = sparkle(98, 20, 13) + sparkle(12, 74, 7) if record.get("Shiny") else ""
    return (
        path(BUBBLE, linear(back, lower), stroke=border, stroke_width=3, stroke_linejoin="round")
        + line("M27 41H85M27 59H66", words, 7) + shine)


def font(record):
    colour = record["FontColor"][:7]
    return (circle(56, 56, 50, GROUND[1], stroke=BRASS[1], stroke_width=3)
            + text("A", 39, 70, 48, colour) + text("ع", 74, 63, 38, colour, ARABIC_FONT))


def generate():
    catalogue = json.loads(CATALOGUE.read_text(encoding="utf-8"))
    for kind, swatch in (("Bubbles", bubble), ("FontColors", font)):
        for record in catalogue[kind]:
            key = record["Id"].split("_")[1].lower()
            yield f"{swatch.__name__}_{key}", svg(112, 112, swatch(record))
