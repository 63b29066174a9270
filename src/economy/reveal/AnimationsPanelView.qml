import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Framework

Item {
    id: view

    required property AnimationsPanel self

    Shade { strength: 0.97; onTapped: view.self.TapBackground() }
    Rays { anchors.centerIn: parent }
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
