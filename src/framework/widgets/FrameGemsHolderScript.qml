pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The row of gems that shows an avatar frame's level: one for each level, up to `frameGems`.
Row {
    id: row

    property int level: 0
    property int frameGems: 4
    property real size: 16

    spacing: -size * 0.1

    Repeater {
        model: Math.max(0, Math.min(row.level, row.frameGems))

        Picture {
            width: row.size
            height: row.size
            name: "frames/gem"
        }
    }
}
