import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A line of the side menu. It flies in after the `order` lines above it.
ListRow {
    id: entry

    property int order: 0
    property bool dot: false
    property int count: 0
    property real away
    property bool compact: Device.landscape

    width: parent.width
    height: compact ? 52 : 60
    tappable: true
    transform: Translate { x: (Tr.arabic ? 450 : -450) * entry.away }

    // A dot, or a count where there is one. It hides itself while there is nothing to tell.
    Badge {
        anchors.verticalCenter: parent.verticalCenter
        dot: entry.dot && entry.count === 0
        count: entry.count
    }
    Picture {
        width: 18
        height: 18
        name: "icons/chevron_right"
        mirror: Tr.arabic
        opacity: enabled ? 0.7 : 0.2
    }

    SequentialAnimation on away {
        running: entry.visible

        PropertyAction { value: 1 }
        PauseAnimation { duration: 200 + 100 * entry.order }
        NumberAnimation { from: 1; to: 0; duration: 250; easing.type: Easing.OutCubic }
    }
}
