import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// One way of signing in: an offer to link it, or the address under which it is linked.
Pressable {
    id: row

    property alias icon: logo.name
    // Undefined while it is not linked.
    property var address
    property string offer
    property bool available: true
    readonly property bool linked: address !== undefined

    width: parent.width
    height: 66
    enabled: available && !linked

    Slab { anchors.fill: parent; visible: row.enabled; tone: Theme.violet; sunk: row.pressed }
    Well { anchors { fill: parent; bottomMargin: 4 } visible: !row.enabled; radius: 14 }

    Picture {
        id: logo
        anchors { left: parent.left; leftMargin: 12 }
        y: 10
        width: 42
        height: 42
    }
    Label {
        objectName: "Status"
        anchors { left: logo.right; right: mark.left; margins: 12; verticalCenter: logo.verticalCenter }
        text: row.linked ? row.address : row.offer
        direction: row.linked ? Label.LeftToRight : Label.Language
        opacity: row.enabled ? 1 : 0.75
    }
    Picture {
        id: mark
        anchors { right: parent.right; rightMargin: 14; verticalCenter: logo.verticalCenter }
        width: 28
        height: 28
        name: row.linked ? "icons/accept" : row.available ? "icons/light/link" : "icons/quiet/lock"
    }
}
