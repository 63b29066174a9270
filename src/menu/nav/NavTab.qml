import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

// A tab of the navigation bar. The selected one is a brass slab that stands out of the bar.
Item {
    id: tab

    required property OptionsToggle item
    property bool isNew: false
    property real rise: 14
    readonly property bool locked: !!item.lock && item.lock.locked

    Pressable {
        objectName: tab.item.name + "Tab"
        anchors { fill: parent; margins: 4; topMargin: tab.item.isOn ? -tab.rise : 4 }
        shrinks: !tab.item.isOn
        clipIndex: tab.item.isOn ? -1 : 0
        onClicked: tab.item.OnClick()

        Slab { anchors.fill: parent; radius: Theme.radius; visible: tab.item.isOn }

        // Both looks are kept, and the size goes by scale, so that a switch of tabs decodes and
        // uploads nothing.
        Item {
            id: icon

            anchors { horizontalCenter: parent.horizontalCenter; bottom: title.top }
            width: 42
            height: 42
            scale: tab.item.isOn && tab.rise > 0 ? 1 : 34 / 42
            transformOrigin: Item.Bottom
            opacity: tab.locked && !tab.item.isOn ? 0.35 : 1

            Picture {
                anchors.fill: parent
                visible: tab.item.isOn
                name: "icons/dark/" + tab.item.icon
            }
            Picture {
                anchors.fill: parent
                visible: !tab.item.isOn
                name: "icons/quiet/" + tab.item.icon
            }
        }

        Label {
            id: title

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 3 }
            anchors.bottomMargin: tab.item.isOn ? 11 : 6
            height: 24
            text: tab.locked && !tab.item.isOn ? Tr.of(tab.item.lock.texts)
                                               : Tr.text("Tab-" + tab.item.name)
            size: Theme.small
            centered: true
            color: tab.item.isOn ? Theme.brass.text : tab.locked ? Theme.faint : Theme.quiet
        }

        Badge {
            objectName: tab.item.name + "NewIndicator"
            // At the corner of the icon as drawn.
            anchors {
                horizontalCenter: icon.right
                horizontalCenterOffset: -(1 - icon.scale) * icon.width / 2
                top: icon.top
                topMargin: (1 - icon.scale) * icon.height - 2
            }
            dot: tab.item.indicator
        }

        NewTag {
            objectName: "Feature" + tab.item.name
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -14 }
            visible: tab.isNew && !tab.item.isOn
        }
    }

    Blocker {
        objectName: tab.item.name + "TabLock"
        visible: tab.locked && !tab.item.isOn

        Picture {
            anchors { centerIn: parent; horizontalCenterOffset: 14; verticalCenterOffset: -4 }
            width: 20
            height: 20
            name: "icons/lock"
        }
    }
}
