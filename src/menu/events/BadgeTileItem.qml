import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

// One badge of an event: a blank medal with a spinner until the badge's picture has come.
Item {
    id: badge

    required property BadgeTile tile
    readonly property real side: Math.min(72, badge.tile?.decodeWidth || 72)

    objectName: "BadgeTile"
    width: side
    height: side

    Picture {
        objectName: "DefaultImage"
        anchors.fill: parent
        visible: !(badge.tile?.BadgeShown ?? false)
        name: "events/badge_blank"
    }
    RemotePicture {
        objectName: "BadgeImage"
        anchors.fill: parent
        remote: badge.tile?.BadgeImage ?? null
    }
}
