import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Account

Item {
    id: view

    required property AnimationsPanel self

    Shade { strength: 0.97; onTapped: view.self.TapBackground() }
    Rays { anchors.centerIn: parent }
    Label {
        objectName: "FrameName"
        anchors { bottom: parent.verticalCenter; bottomMargin: 190; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 2 * Theme.margin
        text: view.self.title
        size: Theme.huge
        centered: true
        color: Theme.gold
        shadow: Theme.dim
    }
    // The player's picture, which the frame closes round. It rises with the frame: to 115 % in
    // 0.4 s, then back to its size by 0.6 s.
    Avatar {
        objectName: "FramedPicture"
        anchors.centerIn: parent
        size: 192
        framed: false
        avatarUrl: view.self.avatarUrl
        userId: view.self.userId

        SequentialAnimation on scale {
            running: view.visible

            PropertyAction { value: 0 }
            NumberAnimation { to: 1.15; duration: 400 }
            NumberAnimation { to: 1; duration: 200 }
        }
    }
    SkeletonView {
        anchors.centerIn: parent
        zoom: 1.5
        skeleton: view.self.gemsFrameAnimationsHolder
    }
    Label {
        objectName: "TapToContinue"
        anchors { centerIn: parent; verticalCenterOffset: Math.min(240, view.height / 2 - 36) }
        visible: view.self.closable
        text: Tr.text("Reveal-Tap")
        color: Theme.quiet
    }
}
