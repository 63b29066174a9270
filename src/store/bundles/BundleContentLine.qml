import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// The view of a BundleContentItem: a reward's picture and its amount on one line of a card.
Item {
    id: view

    required property BundleContentItem line

    implicitHeight: 36

    Rectangle {
        objectName: "BackImage"
        anchors.fill: parent
        radius: Theme.smallRadius - 2
        color: Qt.rgba(0, 0, 0, view.line.box ? 0.14 : 0.28)
        border { width: 1; color: Qt.rgba(1, 0.85, 0.55, view.line.box ? 0.25 : 0.45) }
    }
    Picture {
        objectName: "Shine"
        anchors.centerIn: icon
        width: 48
        height: 48
        visible: view.line.box
        name: "backgrounds/glow"
    }
    Picture {
        id: icon
        objectName: "Icon"
        anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
        width: 30
        height: 30
        name: view.line.icon
    }
    Label {
        objectName: view.line.longAmount ? "LongAmount" : "Amount"
        anchors {
            left: icon.right; right: info.visible ? info.left : parent.right
            leftMargin: 8; rightMargin: 6; verticalCenter: parent.verticalCenter
        }
        height: parent.height
        text: Tr.of(view.line.amount)
        size: view.line.longAmount ? Theme.tiny : Theme.body
        color: Theme.text
        shadow: Theme.dim
        fit: true
    }
    IconButton {
        id: info
        objectName: "InfoButton"
        anchors { right: parent.right; rightMargin: 2; verticalCenter: parent.verticalCenter }
        size: 32
        bare: true
        visible: view.line.info
        icon: "icons/info"
        onClicked: view.line.ShowInfo()
    }
}
