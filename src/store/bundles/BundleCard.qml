pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// The view of a BundlePackageElement: a card with the bundle's name, picture, contents and price,
// veiled with the time left while it cannot be bought again.
Item {
    id: view

    required property BundlePackageElement card

    objectName: "Bundle_" + card.bundleId

    Rectangle {
        objectName: "Border"
        anchors.fill: parent
        radius: Theme.radius
        color: view.card.border
    }
    Rectangle {
        objectName: "BackgroundGradient"
        anchors { fill: parent; margins: 2 }
        radius: Theme.radius - 2
        gradient: Gradient {
            GradientStop { position: 0; color: view.card.gradient1 }
            GradientStop { position: 1; color: view.card.gradient2 }
        }
        Lattice { anchors.fill: parent; strength: 0.06 }
    }

    Label {
        objectName: "Name"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
        height: 26
        text: Tr.of(view.card.name)
        size: Theme.body
        centered: true
        color: Theme.gold
        shadow: Theme.dim
    }
    Picture {
        id: hero
        objectName: "Picture"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 38 }
        width: parent.width - 16
        height: width * 200 / 320
        name: view.card.picture
    }

    Column {
        id: contents
        objectName: "LootContentHolder"
        anchors { left: parent.left; right: parent.right; top: hero.bottom; margins: 10 }
        anchors.topMargin: 6
        spacing: 4

        Repeater {
            model: view.card.lines

            BundleContentLine {
                required property BundleContentItem item
                width: contents.width
                line: item
            }
        }
    }

    SlabButton {
        objectName: "BuyButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        tone: Theme.brass
        icon: view.card.gemPrice ? "icons/gem" : ""
        text: view.card.price
        direction: Label.LeftToRight
        enabled: !view.card.locked
        busy: view.card.checking
        onClicked: view.card.Buy()
    }

    Rectangle {
        objectName: "LockBackground"
        anchors { fill: parent; margins: 2 }
        radius: Theme.radius - 2
        visible: view.card.locked
        color: "#b30a0106"

        Column {
            anchors.centerIn: parent
            spacing: 8

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 44
                height: 44
                name: "icons/lock"
            }
            Tag {
                objectName: "ResetTimer"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text !== ""
                text: view.card.resetTimer
                tone: Theme.violet
                direction: Label.LeftToRight
            }
        }
        // Keeps taps away from the card while it is locked.
        MouseArea { anchors.fill: parent }
    }
}
