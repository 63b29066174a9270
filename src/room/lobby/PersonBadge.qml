import QtQuick
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Account

// Somebody at the table that is being waited for: {name, avatarUrl, userId, picture, crowned}.
Column {
    id: badge

    required property var person
    property real size: 92

    width: 170
    spacing: 14

    Avatar {
        anchors.horizontalCenter: parent.horizontalCenter
        size: badge.size
        avatarUrl: badge.person?.avatarUrl ?? ""
        userId: badge.person?.userId ?? ""
        picture: badge.person?.picture ?? ""
        hasSeasonPass: badge.person?.crowned ?? false
    }
    Label {
        objectName: "Name"
        width: parent.width
        visible: text !== ""
        size: Theme.body + 2
        centered: true
        direction: Label.Content
        shadow: Theme.shadow
        text: badge.person?.name ?? ""
    }
}
