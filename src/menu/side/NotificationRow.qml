import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Economy
import Pelmora.Menu

Item {
    id: row

    required property NotificationElement item
    readonly property bool read: item?.read ?? true

    height: 62 * (1 - (item?.collapse ?? 1))
    clip: true

    Pressable {
        objectName: "NotificationRow"
        x: (row.item?.slide ?? 1) * width
        width: row.width
        height: 56
        shrinks: false
        onClicked: row.item?.Tap()

        Panel {
            anchors.fill: parent
            radius: 14
            selected: !row.read
            topColor: row.read ? row.item.readAccent : Theme.plum.top
            bottomColor: row.read ? row.item.readAccent : Theme.plum.bottom
        }
        Picture {
            id: icon

            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            width: 30
            height: 30
            name: row.item?.icon ?? ""
            visible: !row.read
        }
        TintedSprite {
            anchors.centerIn: icon
            visible: row.read
            picture: icon.name
            tint: row.item?.readPrimary ?? Theme.quiet
            zoom: icon.width / Math.max(1, icon.naturalWidth)
        }
        TopBarTitle {
            objectName: "NotificationText"
            anchors { left: icon.right; right: cross.left; margins: 10 }
            anchors.verticalCenter: parent.verticalCenter
            text: row.item?.text ?? ""
            direction: Label.Content
            color: row.read ? row.item.readPrimary : Theme.text
            fadeColor: "transparent"
            scrolls: !row.read
        }
        IconButton {
            id: cross

            objectName: "DeleteButton"
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            bare: true
            icon: "icons/close"
            iconSize: 18
            onClicked: row.item?.Delete()
        }
    }
}
