import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Menu
import Pelmora.Account

// Who is playing, and how far it is to the next level.
Pressable {
    id: card

    required property HomePanel home

    objectName: "ProfileButton"
    onClicked: home.profileButton.Press()

    Panel { anchors.fill: parent }

    Avatar {
        id: avatar

        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
        size: card.height - 26
        avatarUrl: card.home.avatarUrl
        userId: card.home.userId
        hasSeasonPass: card.home.hasSeasonPass
    }

    Label {
        objectName: "PlayerName"
        anchors {
            left: avatar.right; leftMargin: 16; right: parent.right; rightMargin: 14
            bottom: parent.verticalCenter; bottomMargin: 2
        }
        height: 28
        text: Tr.isolate(card.home.playerName)
        size: Theme.title - 2
        shadow: Theme.dim
    }

    ProgressBar {
        objectName: "LevelFillSlider"
        anchors {
            left: level.right; leftMargin: -10; right: parent.right; rightMargin: 14
            verticalCenter: level.verticalCenter
        }
        height: 20
        value: card.home.levelFill
        text: card.home.levelFillText
    }

    Tag {
        id: level

        objectName: "Level"
        anchors { left: avatar.right; leftMargin: 14; top: parent.verticalCenter; topMargin: 2 }
        tone: Theme.brass
        text: card.home.level
    }
}
