import QtQuick
import Pelmora.Framework

// Buttons side by side. Give each the width `share` to divide the row evenly.
Row {
    readonly property int count: Math.max(1, visibleChildren.length)
    readonly property real share: (width - spacing * (count - 1)) / count

    width: parent ? parent.width : 0
    spacing: 12
}
