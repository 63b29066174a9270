import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi
import Pelmora.Social
import Pelmora.Account

// A seat on a result panel: its picture over its name.
Pressable {
    id: card

    required property SmallProfile profile
    property real size: 56

    objectName: "Profile" + profile.seat
    implicitWidth: size + 32
    implicitHeight: size * 1.14 + 24
    enabled: !profile.isBot
    onClicked: profile.Tap()

    Avatar {
        id: avatar

        anchors.horizontalCenter: parent.horizontalCenter
        size: card.size
        avatarUrl: card.profile.avatarUrl
        userId: card.profile.userId
        picture: card.profile.picture
        originalColor: Theme.seats[card.profile.seat]
    }
    Rectangle {
        objectName: "BotIcon"
        anchors.centerIn: avatar
        width: card.size * 0.98
        height: width
        radius: width / 2
        visible: card.profile.isBot
        color: Theme.dim

        Picture { anchors.fill: parent; anchors.margins: card.size * 0.2; name: "icons/bot" }
    }
    Label {
        anchors.bottom: parent.bottom
        width: parent.width
        centered: true
        size: Theme.small
        direction: Label.Content
        text: card.profile.name
    }
}
