"""The gifts that players throw to each other, and the stickers that they show."""

from _objects import coffee, crown, dates, heart, rose, shining, slipper, splat, tomato
from art.emoji._faces import FACES
from draw import define, group, place, shadow, svg, tag


def die_cut(body):
    """The white border that tells a sticker from a thrown gift."""
    border = define("filter", tag("feGaussianBlur", stdDeviation=2.4)
                    + tag("feColorMatrix", values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 16 -0.8"),
                    x="-20%", y="-20%", width="140%", height="140%")
    return place(group(body, filter=border) + body, scale=0.92)


def generate():
    gifts = {"rose": rose(), "coffee": coffee(), "dates": dates(), "tomato": tomato(),
             "tomato_splat": splat(), "slipper": slipper(), "crown": shining(crown()),
             "heart": die_cut(heart()), "laugh": die_cut(FACES["laugh"])}
    for name, body in gifts.items():
        yield name, svg(112, 112, group(place(body, 56, 54, 1.05), filter=shadow(2, 1.5)))
