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

        // By its address, so that the web engine loads with the first page that it shows and not
        // with this frame, which the scripted web view of the tests shows too.
        Loader {
            objectName: "WebView"
            anchors.fill: parent
            readonly property url page: "qrc:/qt/qml/Pelmora/Kits/DesktopWebView.qml"
            active: host.self.desktopView !== null
            function make() { if (active) setSource(page, { kit: host.self.desktopView }) }
            onActiveChanged: make()
            Component.onCompleted: make()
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
