"""Gathers a theme's pictures, and the template that match_ui/themes/theme_template.h reads."""

from art.table.table import base
from draw import SEATS, clip, group, place, rect, svg
from motion import rig
from tabletop import BASE, SLOTS, ball, centred


def spot(upright, squat, wide):
    """A place for each layout of the table: (x, y) or (x, y, size), in board units, y down."""
    return {"homes": [dict(zip(("x", "y", "size"), home)) for home in (upright, squat, wide)]}


def at(x, y):
    """The same place in every layout, from the board's centre or from the prop's parent."""
    return spot((x, y), (x, y), (x, y))


def beside(other, dx, dy):
    return {
        "homes": [{
            **home, "x": home["x"] + dx * home.get("size", 1),
            "y": home["y"] + dy * home.get("size", 1)
        } for home in other["homes"]]
    }


# What game/table/table_layout.cpp leaves free of board, seats and hand. The corners take a prop of
# about 70 units, the others one of 120.
CENTRE = at(0, 0)
TOP_LEFT = spot((-118, -392), (-300, -172, 0.9), (-312, -182, 0.9))
TOP_RIGHT = spot((118, -392), (276, -200, 0.75), (385, -165, 1.1))
CORNER_LEFT = spot((-214, 200, 0.9), (-214, 206), (-214, -206))
CORNER_RIGHT = spot((210, 212), (214, 206), (208, 212, 0.9))
BOTTOM_LEFT = spot((-232, 372, 0.62), (-356, 150, 0.8), (-396, 96, 0.75))
BOTTOM_RIGHT = spot((214, 354, 0.62), (392, 210, 0.6), (520, -140, 0.9))


class Scene:
    """Props are drawn in the order in which they are added, over the board unless `under` it."""

    def __init__(self, key, ground, board):
        self.key, self.ground, self.board = key, ground, board
        self.outputs, self.below, self.above, self.scripts = [], [], [], []
        self.prop("board", CENTRE, picture=self.output("board", board.picture()))
        for side in range(4):
            self.prop(f"base{side}", CENTRE, rotation=-90 * side)
        self.script("BattlegroundBoardSetup", basesSprites=[f"base{side}" for side in range(4)],
                    basesColors=[f"table/seat_{seat}" for seat in range(4)])

    def output(self, name, value):
        self.outputs.append((f"{self.key}/{name}", value))
        return f"themes/{self.key}/{name.removesuffix('.json')}"

    def picture(self, name, width, height, drawing):
        return self.output(name, centred(width, height, drawing))

    def prop(self, name, where, under=False, **fields):
        (self.below if under else self.above).append({"name": name, **where, **fields})
        return name

    def add(self, name, where, width, height, drawing, **fields):
        """A prop with a picture of its own. Returns the picture's name, for more props like it."""
        picture = self.picture(name, width, height, drawing)
        self.prop(name, where, picture=picture, **fields)
        return picture

    def actor(self, name, where, parts, animations, **fields):
        """A prop on a rig. An animation called "idle" loops beneath the others."""
        return self.prop(name, where, rig=self.output(f"{name}.json", rig(parts, **animations)),
                         **fields)

    def emitter(self, name, where, effect, emitting=True, **fields):
        return self.prop(name, where, effect=self.output(f"{name}.json", effect), emitting=emitting,
                         **fields)

    def script(self, script, on="", **values):
        """Puts a script on a prop, or on the theme. A value is a name, a number or a list."""
        lists = {
            key: list(value) if isinstance(value, (list, tuple)) else [value]
            for key, value in values.items()
        }
        names = {key: value for key, value in lists.items() if isinstance(value[0], str)}
        numbers = {key: value for key, value in lists.items() if key not in names}
        self.scripts.append({"script": script, "on": on, "names": names, "numbers": numbers})

    def files(self, left, right):
        """Everything to bake. The two drawings stand before the board on the store's tile."""
        # The ground is large and out of focus, so it is baked at half the usual density.
        ground = self.output("ground", svg(600, 600, place(self.ground, 600, 600),
                                           view=(1200, 1200)))
        bases = "".join(
            place(place(base(colour) + "".join(ball(*slot, 13, colour)
                                               for slot in SLOTS), *BASE), turn=-90 * seat)
            for seat, colour in enumerate(SEATS))
        tile = group(place(self.ground, scale=0.24),
                     place(self.board.draw() + bases, 0, -6, 0.37, -8), place(left, -72, 68, 0.7),
                     place(right, 72, 68, 0.7),
                     clip_path=clip(rect(-120, -120, 240, 240, "#000", 24)))
        self.picture("store", 240, 240, tile)
        self.output("template.json", {
            "ground": ground,
            "props": self.below + self.above,
            "scripts": self.scripts
        })
        return self.outputs
