pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// One free gift slot: its picture with a glow while it is ready, or a veil and its countdown
// while it waits, and the button that claims it after an advert.
Item {
    id: view

    required property GiftDetails slot
    property string picture
    property Tone tone: Theme.ruby

    Panel {
        id: ground
        anchors { fill: parent; margins: 4 }
        selected: view.slot.readyEffect
    }

    Label {
        id: title
        anchors { left: ground.left; right: ground.right; top: ground.top; margins: 10 }
        height: 26
        text: Tr.text(view.slot.rewardId)
        size: Theme.body
        centered: true
        color: Theme.gold
        shadow: Theme.dim
    }

    Item {
        id: stage
        anchors {
            left: ground.left; right: ground.right; top: title.bottom; bottom: redeem.top
            bottomMargin: 4
        }

        // The glow of a ready gift.
        Rectangle {
            objectName: "ReadyEffect"
            anchors.centerIn: art
            width: art.width * 1.1
            height: width
            radius: width / 2
            visible: view.slot.readyEffect
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 0.9, 0.55, 0.5) }
                GradientStop { position: 1; color: "transparent" }
            }
            SequentialAnimation on opacity {
                running: view.slot.readyEffect
                loops: Animation.Infinite
                NumberAnimation { from: 0.45; to: 1; duration: 900; easing.type: Easing.InOutSine }
                NumberAnimation { from: 1; to: 0.45; duration: 900; easing.type: Easing.InOutSine }
            }
        }
        Picture {
            id: art
            anchors.centerIn: parent
            height: Math.min(parent.height, parent.width) - 4
            width: height
            name: view.picture
        }
        Rectangle {
            objectName: "InActiveFade"
            anchors.fill: parent
            anchors.margins: 4
            radius: Theme.smallRadius
            color: Theme.dim
            opacity: 0.5
            visible: view.slot.inActiveFade
        }
        Tag {
            objectName: "Amount"
            anchors { right: parent.right; top: parent.top; rightMargin: 10 }
            visible: view.slot.amount.length > 0
            text: Tr.ltr(Tr.of(view.slot.amount))
            tone: Theme.brass
            size: Theme.small
        }
        Rectangle {
            objectName: "TimerParent"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: timerRow.width + 20
            height: 30
            radius: height / 2
            color: Theme.well
            border { width: 1; color: Theme.hairline }
            visible: view.slot.timerParent

            Amount {
                id: timerRow
                objectName: "Timer"
                anchors.centerIn: parent
                icon: "icons/clock"
                text: Tr.ltr(view.slot.timer)
                size: Theme.small
            }
        }
    }

    SlabButton {
        id: redeem
        objectName: "RedeemButton"
        anchors { left: ground.left; right: ground.right; bottom: ground.bottom; margins: 10 }
        height: 46
        compact: true
        tone: view.tone
        icon: "icons/ad"
        enabled: view.slot.redeemInteractable
        text: Tr.text("Boxes-Claim")
        onClicked: view.slot.Claim()
    }

    Badge {
        objectName: "Indicator"
        anchors { right: ground.right; top: ground.top; margins: -2 }
        dot: true
        visible: view.slot.indicator
    }
}
