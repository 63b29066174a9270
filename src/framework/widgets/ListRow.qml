import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// One line of a list: a picture, a text with an optional second line, and at its far end whatever
// it holds (buttons, a toggle, an amount). `leading` takes an item in place of the picture.
Item {
    id: row

    default property alias trailing: end.data
    property alias leading: start.data
    property string icon
    property string text
    property string detail
    // Names the second line, for the pilot.
    property string detailName
    property alias direction: heading.direction
    // The detail's own, for a detail that is what someone typed.
    property alias detailDirection: detailLabel.direction
    // Whether a line too long for the row first shrinks before it ends in an ellipsis. Rows whose
    // texts players wrote keep one size down the list.
    property bool fit: true
    property alias selected: panel.selected
    property bool tappable: false

    signal clicked

    implicitWidth: 320
    implicitHeight: 68

    Pressable {
        id: press
        anchors.fill: parent
        enabled: row.tappable
        shrinks: false
        onClicked: row.clicked()

        Panel {
            id: panel
            anchors.fill: parent
            radius: 16
            opacity: press.pressed ? 0.65 : 1
        }
    }

    Row {
        id: start
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        Picture {
            width: Math.min(40, row.height - 20)
            height: width
            visible: name !== ""
            name: row.icon
        }
    }

    Column {
        anchors {
            left: start.right; leftMargin: start.width > 0 ? 12 : 4
            right: end.left; rightMargin: Theme.gap
            verticalCenter: parent.verticalCenter
        }

        Label {
            id: heading
            width: parent.width
            fit: row.fit
            text: row.text
            color: enabled ? Theme.text : Theme.faint
        }

        Label {
            id: detailLabel
            objectName: row.detailName
            width: parent.width
            visible: text !== ""
            text: row.detail
            fit: row.fit
            size: Theme.small
            color: Theme.quiet
        }
    }

    Row {
        id: end
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 8
    }
}
