import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// One level of the track: its marker and the connector to the level before, the free reward, the
// premium reward beside it, and the skip on the next level to reach.
Item {
    id: level

    property var row: ({})
    property bool first: false
    property bool skipEnabled: true
    readonly property bool reached: row.reached === true

    signal claim(bool premium)
    signal info(bool premium)
    signal skip

    height: 104

    Rectangle {
        objectName: "Slider"
        visible: !level.first
        anchors { horizontalCenter: marker.horizontalCenter; bottom: marker.top; bottomMargin: 2 }
        width: 6
        height: Math.max(0, marker.y - 6)
        radius: 3
        color: level.reached ? Theme.gold : Theme.stone.bottom
        Behavior on color { ColorAnimation { duration: 400 } }
    }
    Medallion {
        id: marker
        objectName: "Level"
        // Raised on the row that holds the skip, which then stays inside the row.
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; verticalCenterOffset: level.row.skip === true ? -16 : 0 }
        size: 56
        icon: ""
        opacity: level.reached ? 1 : 0.55
        Label {
            anchors.centerIn: parent
            text: "" + level.row.level
            size: Theme.title
            color: level.reached ? Theme.gold : Theme.quiet
            direction: Label.LeftToRight
        }
    }
    Row {
        // Room for the skip button, which is wider than the marker it sits under.
        anchors { left: marker.right; leftMargin: 16; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 6; bottomMargin: 6 }
        spacing: 8

        RewardSlot {
            objectName: "NormalReward"
            width: (parent.width - 8) / 2
            height: parent.height
            slot: level.row.normal ?? ({})
            onClaim: level.claim(false)
            onInfo: level.info(false)
        }
        RewardSlot {
            objectName: "PremiumReward"
            width: (parent.width - 8) / 2
            height: parent.height
            premium: true
            slot: level.row.premium ?? ({})
            onClaim: level.claim(true)
            onInfo: level.info(true)
        }
    }
    SlabButton {
        objectName: "SkipLevel"
        anchors { horizontalCenter: marker.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
        visible: level.row.skip === true
        enabled: level.skipEnabled
        compact: true
        tone: Theme.violet
        icon: "icons/gem"
        text: "" + level.row.price
        direction: Label.LeftToRight
        onClicked: level.skip()
    }
}
