pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// How far the player is from the free box: a ring round the box and a bar, or, once it can be
// collected, the button that collects it.
Item {
    id: view

    required property FreeMysteryBox box

    objectName: "FreeMysteryBox"
    implicitHeight: 164

    Panel {
        id: ground
        anchors { fill: parent; margins: 4; topMargin: 8; bottomMargin: 6 }
        selected: view.box.collectable
    }

    Item {
        id: medallion
        anchors { left: ground.left; verticalCenter: ground.verticalCenter; leftMargin: 6 }
        width: 146
        height: 146

        Picture {
            anchors.fill: parent
            name: "store/box_free"
        }
        // Along the medallion's groove, from the top, clockwise.
        Shape {
            anchors.fill: parent
            LayoutMirroring.enabled: false
            ShapePath {
                strokeColor: Theme.good
                strokeWidth: 7
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: medallion.width / 2
                    centerY: medallion.height / 2
                    radiusX: medallion.width * 62 / 160
                    radiusY: radiusX
                    startAngle: -90
                    sweepAngle: 360 * view.box.progress
                }
            }
        }
    }

    Column {
        anchors {
            left: medallion.right; right: ground.right; verticalCenter: ground.verticalCenter
            leftMargin: 6; rightMargin: 14
        }
        spacing: 8

        Label {
            width: parent.width
            height: 30
            text: Tr.text("Boxes-Free-Box")
            size: Theme.title
            color: Theme.gold
            shadow: Theme.dim
        }
        Label {
            width: parent.width
            height: 20
            text: Tr.text("Boxes-Free-Box-Hint")
            size: Theme.small
            color: Theme.quiet
        }
        Item {
            objectName: "ProgressHolder"
            width: parent.width
            height: 34
            visible: !view.box.collectable

            ProgressBar {
                objectName: "FreeMysteryBoxProgressSlider"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                height: 26
                value: view.box.progress
                tone: Theme.green
            }
            // With its shadow copy beneath.
            Label {
                objectName: "FreeMysteryBoxText"
                anchors.centerIn: parent
                text: Tr.ltr(view.box.progressText)
                size: Theme.small
                shadow: Theme.dim
                direction: Label.LeftToRight
            }
        }
        SlabButton {
            objectName: "CollectButton"
            width: Math.min(parent.width, 180)
            height: 48
            compact: true
            visible: view.box.collectable
            enabled: view.box.collectable
            text: Tr.text("Boxes-Collect")
            onClicked: view.box.CollectMysteryBox()
        }
    }
}
