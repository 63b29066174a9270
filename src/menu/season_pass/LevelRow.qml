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

    readonly property bool skipping: row.skip === true

    // The row that holds the skip is taller, so that the button has room under the marker.
    height: skipping ? 132 : 104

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
        // Raised on the row that holds the skip.
        anchors { horizontalCenter: markers.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: level.skipping ? -30 : 0 }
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
    // The column of markers, on every row as wide as the skip button that one of them holds.
    Item {
        id: markers
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 84
    }
    Row {
        objectName: "Rewards"
        anchors { left: markers.right; leftMargin: 6; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 92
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
        anchors { horizontalCenter: markers.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
        width: markers.width
        visible: level.skipping
        enabled: level.skipEnabled
        compact: true
        tone: Theme.violet
        icon: "icons/gem"
        text: "" + level.row.price
        direction: Label.LeftToRight
        onClicked: level.skip()
    }
}
