pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Economy
import Pelmora.Menu

// A final place and its prizes.
Panel {
    id: row

    required property EventRewardElement element

    implicitWidth: 340
    implicitHeight: prizes.y + prizes.height + Theme.gap

    Label {
        id: place
        objectName: "placeText"
        anchors { top: parent.top; topMargin: 8; left: parent.left; right: parent.right; margins: Theme.gap }
        size: Theme.body
        color: Theme.gold
        text: row.element?.placeText ?? ""
    }
    Flow {
        id: prizes

        anchors { top: place.bottom; topMargin: 4; left: parent.left; right: parent.right; margins: Theme.gap }
        spacing: 6

        Repeater {
            model: row.element?.items ?? null

            RewardTile {
                required property GenericRewardItem item
                tile: item
                // Wide enough for "Permanent" under a cosmetic.
                width: 78
                height: 88
            }
        }
    }
}
