import QtQuick
import Pelmora.Engine
import Pelmora.MatchUi

// Draws a player's skeleton around this item's centre. A character is 128 units across at zoom 1.
GraphicItem {
    id: root

    required property SkeletonPlayer player
    property alias zoom: view.zoom

    graphic: player

    SkeletonView {
        id: view
        anchors.centerIn: parent
        skeleton: root.player?.animation ?? null
    }
}
