pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Kits
import Pelmora.Minigames

// The web game's frame over the menu: its page, rounded, and the way back.
Item {
    id: host

    required property WebViewManager self

    Rectangle { anchors.fill: parent; color: "#e6140612" }

    Rectangle {
        id: frame
        objectName: "referenceRect"
        anchors { fill: parent; topMargin: 64; leftMargin: 12; rightMargin: 12; bottomMargin: 12 }
        radius: 24
        color: "black"
        clip: true

        Repeater {
            model: host.self.desktopView ? 1 : 0
            delegate: DesktopWebView {
                width: frame.width
                height: frame.height
                kit: host.self.desktopView
            }
        }
    }

    IconButton {
        objectName: "backButton"
        anchors { left: parent.left; top: parent.top; margins: 12 }
        icon: "icons/back"
        directional: true
        onClicked: host.self.Hide()
    }
}
