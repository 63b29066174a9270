pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// The card of one mystery box: its picture on the colours of its look, what it may hold, the
// gems that come back, and its price on the buy button.
Item {
    id: view

    required property MysteryBoxPackageElement card

    objectName: "MysteryBox_" + card.boxId
    implicitHeight: 196

    Rectangle {
        id: ground
        objectName: "backgroundGradient"
        anchors { fill: parent; margins: 4; topMargin: 6; bottomMargin: 6 }
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: view.card.gradientColor1 }
            GradientStop { position: 1; color: view.card.gradientColor2 }
        }
    }
    Lattice {
        anchors.fill: ground
        opacity: 0.35
    }
    Rectangle {
        objectName: "borderImage"
        anchors.fill: ground
        radius: Theme.radius
        color: "transparent"
        border { width: 3; color: view.card.borderColor }
    }

    Picture {
        id: boxImage
        objectName: "boxImage"
        anchors { left: ground.left; verticalCenter: ground.verticalCenter; leftMargin: 4 }
        width: 150
        height: 150
        name: view.card.boxImage
    }

    Column {
        anchors {
            left: boxImage.right; right: ground.right; top: ground.top
            leftMargin: 4; rightMargin: 14; topMargin: 12
        }
        spacing: 6

        Label {
            objectName: "Name"
            width: parent.width
            height: 30
            text: Tr.of(view.card.names)
            size: Theme.title
            color: Theme.gold
            shadow: Theme.dim
        }
        Label {
            width: parent.width
            height: 18
            text: Tr.text("Boxes-May-Contain")
            size: Theme.tiny
            color: Theme.quiet
        }
        Row {
            objectName: "Items"
            spacing: 12

            Repeater {
                model: view.card.items

                Amount {
                    required property var modelData
                    visible: modelData.holder
                    icon: modelData.itemImage
                    text: Tr.ltr(modelData.amount)
                    size: Theme.small
                }
            }
        }
        Tag {
            objectName: "percentage"
            visible: view.card.gemsBack
            text: Tr.of(view.card.percentage)
            tone: Theme.teal
            size: Theme.tiny
        }
    }

    SlabButton {
        objectName: "buyButton"
        anchors { right: ground.right; bottom: ground.bottom; margins: 12 }
        width: 128
        height: 48
        compact: true
        icon: "icons/gem"
        text: Tr.ltr(view.card.price)
        onClicked: view.card.Confirm()
    }
}
