import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A whole page: the ground, a header with a back button, a title and `actions`, and below it what
// the frame holds, inside the margins.
Mirrored {
    id: frame

    default property alias content: page.data
    property alias title: heading.text
    property alias actions: actions.data
    property bool backable: true
    property real padding: Theme.margin
    property real pageWidth: Theme.pageWidth
    // Off, the page takes the header's room and brings its own way back.
    property bool headed: true

    signal backClicked

    Blocker {}

    Ground { anchors.fill: parent }

    Item {
        id: page
        anchors {
            top: header.bottom; topMargin: frame.padding
            bottom: parent.bottom; bottomMargin: frame.padding + Device.safeBottom
            horizontalCenter: parent.horizontalCenter
        }
        width: Math.min(frame.width, frame.pageWidth) - 2 * frame.padding
    }

    Rectangle {
        id: header
        width: frame.width
        height: Device.safeTop + (frame.headed ? Theme.headerHeight : 0)
        visible: frame.headed
        color: "#8c1c0a1a"

        Divider {
            anchors.verticalCenter: parent.bottom
            width: header.width
        }
    }

    Item {
        y: Device.safeTop
        width: frame.width
        height: Theme.headerHeight - 2
        visible: frame.headed

        IconButton {
            objectName: "BackButton"
            anchors { left: parent.left; leftMargin: Theme.margin }
            anchors.verticalCenter: parent.verticalCenter
            visible: frame.backable
            tone: Theme.brass
            icon: "widgets/back"
            iconSize: 22
            directional: true
            onClicked: frame.backClicked()
        }

        Label {
            id: heading
            objectName: "PanelTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * (Math.max(Theme.target, actions.width) + 24)
            size: Theme.title
            centered: true
            shadow: Theme.dim
        }

        Row {
            id: actions
            anchors { right: parent.right; rightMargin: Theme.margin }
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
        }
    }
}
