"""Builds the rigs and particle effects that engine/rig.h and engine/particles.h read."""


def part(name, picture="", x=0, y=0, parent="", **rest):
    """A bone. Its picture is centred on it, and lies over those of the parts listed before."""
    return {"name": name, "parent": parent, "picture": picture, "x": x, "y": y, **rest}


def keys(target, linear=False, **properties):
    """Channels for one part: `y=[(0, 0), (0.3, -8)]` holds (seconds, value) pairs.

    `x`, `y` and `rotation` add to the part's rest pose, `scaleX` and `scaleY` (or `scale`, for
    both) multiply it, and `opacity` replaces it.
    """
    if "scale" in properties:
        properties["scaleX"] = properties["scaleY"] = properties.pop("scale")
    return [{
        "part": target,
        "property": name,
        "linear": linear,
        "keys": [{
            "time": round(time, 3),
            "value": round(value, 3)
        } for time, value in pairs]
    } for name, pairs in properties.items()]


def spaced(start, end, *values):
    """Keys at even intervals."""
    return [(start + (end - start) * i / (len(values) - 1), value)
            for i, value in enumerate(values)]


def shown(start, end, fade=0.08):
    """Opacity keys for something that appears at `start` and is gone by `end`."""
    return [(start, 0), (start + fade, 1), (end - fade, 1), (end, 0)]


def held(value):
    return [(0, value)]


def animation(duration, *channels, events=()):
    """`events` holds (seconds, name) pairs; an event named after a sound plays it."""
    return {
        "duration": duration,
        "channels": [each for group in channels for each in group],
        "events": [{
            "time": time,
            "name": name
        } for time, name in events]
    }


def rig(parts, **animations):
    return {"parts": parts, "animations": animations}


def effect(picture, colours, life, speed, size, **rest):
    """A particle effect. `life`, `speed` and `size` are (least, most) pairs."""

    def between(pair):
        return {"min": pair[0], "max": pair[1]}

    return {
        "picture": f"particles/{picture}",
        "colors": list(colours),
        "life": between(life),
        "speed": between(speed),
        "size": between(size),
        **rest
    }
