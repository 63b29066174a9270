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

        // The desktop's page is shown here by a program of its own, in a window over this item.
        Item {
            objectName: "WebView"
            anchors.fill: parent
            readonly property QuickWebView kit: host.self.desktopView
            onKitChanged: if (kit) kit.Place(this)
            Component.onCompleted: if (kit) kit.Place(this)
        }
    }

    // Where the section's own way back is, in either language.
    Mirrored {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 68
        IconButton {
            objectName: "backButton"
            anchors { left: parent.left; top: parent.top; margins: 12 }
            icon: "icons/back"
            directional: true
            onClicked: host.self.Hide()
        }
    }
}
