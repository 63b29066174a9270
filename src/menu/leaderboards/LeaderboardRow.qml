import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Account

// One place of a board below the podium: {place, userId, name, score, avatarUrl, own, profile}.
Panel {
    id: row

    required property var entry
    signal openProfile(string userId)

    implicitWidth: 340
    implicitHeight: 64
    selected: row.entry?.own ?? false

    Pressable {
        anchors.fill: parent
        enabled: row.entry?.profile ?? false
        shrinks: false
        onClicked: row.openProfile(row.entry.userId)
    }

    Label {
        id: place
        objectName: "Place"
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 44
        centered: true
        size: Theme.title
        color: Theme.gold
        direction: Label.Content
        text: row.entry?.place ?? ""
    }
    Avatar {
        id: picture
        anchors { left: place.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        size: 42
        avatarUrl: row.entry?.avatarUrl ?? ""
        userId: row.entry?.userId ?? ""
    }
    Label {
        objectName: "Name"
        anchors {
            left: picture.right; leftMargin: Theme.gap + 4
            right: score.left; rightMargin: Theme.gap
            verticalCenter: parent.verticalCenter
        }
        direction: Label.Content
        text: (row.entry?.own ?? false) ? Tr.text("You") : (row.entry?.name ?? "")
    }
    Label {
        id: score
        objectName: "Score"
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        color: Theme.gold
        direction: Label.Content
        text: row.entry?.score ?? ""
    }
}
