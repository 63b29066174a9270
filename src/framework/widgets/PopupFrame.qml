import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The card of a popup: a brass rim under a crest, a title, a close button, and what it holds in a
// column. It centres itself in its parent and scrolls its content rather than outgrow it.
Mirrored {
    id: frame

    default property alias content: column.content
    property alias title: heading.text
    property alias spacing: column.spacing
    property alias padding: column.sidePadding
    // Stays in view below the content: the popup's buttons.
    property alias footer: footer.data
    property Tone tone: Theme.ruby
    property bool closable: true
    readonly property real maxHeight: parent ? parent.height - (Device.landscape ? 36 : 56) : 0
    // The height that content can take without scrolling, for a list that should fill the popup.
    readonly property real room: maxHeight - column.y - bottomRoom - 2 * column.padding
    readonly property real bottomRoom: footer.height + (footer.height > 0 ? 24 : 12)

    signal closeClicked

    anchors { centerIn: parent; verticalCenterOffset: 8 }
    width: Math.min(Theme.popupWidth, parent ? parent.width - 2 * Theme.margin : 0)
    height: Math.min(maxHeight, column.y + column.implicitHeight + bottomRoom)

    Blocker {}

    Rectangle {
        anchors { fill: parent; topMargin: 6; bottomMargin: -5 }
        radius: rim.radius
        color: Qt.darker(Theme.brass.lip, 1.5)
    }

    Rectangle {
        id: rim
        anchors.fill: parent
        radius: 26
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.brass.top }
            GradientStop { position: 0.35; color: Theme.brass.bottom }
            GradientStop { position: 1; color: Qt.darker(Theme.brass.bottom, 1.25) }
        }

        Rectangle {
            anchors { fill: parent; margins: 3 }
            radius: rim.radius - 3
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.panelTop }
                GradientStop { position: 1; color: Theme.panelBottom }
            }

            Lattice { anchors { fill: parent; margins: 7 } strength: 0.035 }
        }
    }

    Item {
        id: band
        x: 3
        y: 3
        width: frame.width - 6
        // A short window gives the content the room.
        height: Device.landscape ? 54 : 66
        visible: frame.title !== ""
        // Cuts off the lower corners of the rounded band.
        clip: true

        Rectangle {
            width: band.width
            height: band.height + radius
            radius: rim.radius - 3
            gradient: Gradient {
                GradientStop { position: 0; color: frame.tone.top }
                GradientStop { position: 0.75; color: frame.tone.bottom }
            }

            Lattice { anchors { fill: parent; margins: 7 } strength: 0.1 }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: band.width
            height: 2
            color: Theme.brass.bottom
        }

        Label {
            id: heading
            objectName: "PanelTitle"
            anchors { fill: parent; topMargin: 8 }
            anchors.leftMargin: frame.closable ? 44 : Theme.margin
            anchors.rightMargin: anchors.leftMargin
            // A whole sentence gets two lines.
            wrap: text.length > 34
            maxLines: 2
            size: wrap ? Theme.body : Theme.title
            centered: true
            color: frame.tone.text
            shadow: frame.tone.textShadow
        }
    }

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        anchors.verticalCenterOffset: -4
        name: "widgets/crest"
    }

    ScrollColumn {
        id: column
        x: 3
        y: band.visible ? band.height + 3 : 18
        width: frame.width - 6
        height: frame.height - y - frame.bottomRoom
        padding: 16
        sidePadding: 19
        spacing: 14
    }

    // Where the content goes on below the edge, it fades out there, so that it reads as more to
    // scroll to rather than as cut off.
    Rectangle {
        anchors { left: column.left; right: column.right; bottom: column.bottom }
        height: 34
        visible: column.contentY + column.height < column.contentHeight - 1
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.panelBottom }
        }
    }

    Column {
        id: footer
        anchors { bottom: parent.bottom; bottomMargin: 20 }
        x: 22
        width: frame.width - 2 * x
        spacing: Theme.gap
    }

    IconButton {
        objectName: "CloseButton"
        anchors { right: parent.right; top: parent.top; rightMargin: -8; topMargin: -12 }
        visible: frame.closable
        size: 42
        iconSize: 20
        tone: Theme.brass
        icon: "widgets/close"
        onClicked: frame.closeClicked()
    }
}
