import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The faint eight-pointed pattern, tiled over the item.
Item {
    id: lattice

    property real strength: 0.07

    // Pictures are baked at twice their size, and a tile is repeated pixel for pixel.
    Picture {
        width: lattice.width * 2
        height: lattice.height * 2
        scale: 0.5
        transformOrigin: Item.TopLeft
        fillMode: Image.Tile
        name: "backgrounds/lattice_strong"
        opacity: lattice.strength
    }
}
