pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Account

// One thread of the list: the newest poster's avatar, the title and the last post cut short, and
// how long ago it was opened. A pinned thread wears a star and a lit frame.
ListRow {
    id: row

    required property ThreadElement element

    objectName: element?.objectName ?? ""
    tappable: true
    selected: element?.pinned ?? false
    // Titles and posts are what their writers typed, never markup.
    text: element?.threadName ?? ""
    detail: element?.lastMessage ?? ""
    direction: Label.Content
    detailDirection: Label.Content
    fit: false
    onClicked: row.element.Open()

    leading: Avatar {
        size: 44
        avatarUrl: row.element?.lastUserAvatar ?? ""
        userId: row.element?.lastUserId ?? ""
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Picture {
            objectName: "Pinned"
            anchors.right: parent.right
            width: 20
            height: 20
            visible: row.element?.pinned ?? false
            name: "icons/star"
        }
        Label {
            objectName: "TimeStamp"
            text: row.element?.timeStamp ?? ""
            size: Theme.small
            color: Theme.quiet
        }
    }
}
