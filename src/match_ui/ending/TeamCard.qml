pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi
import Pelmora.Social
import Pelmora.Account

// Two partners on an end screen; the winners stand in gold.
PopIn {
    id: team

    required property var seats
    property bool winners: false

    height: 128

    Panel {
        anchors.fill: parent
        selected: team.winners
        topColor: team.winners ? "#a8622a" : Theme.panelTop
        bottomColor: team.winners ? "#5c2440" : Theme.panelBottom
    }
    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -8
        width: 44
        height: 44
        name: team.winners ? "icons/trophy" : "icons/quiet/friends"
    }

    Repeater {
        model: team.seats

        PopIn {
            id: card

            required property PlayerInfoUI modelData
            required property int index

            objectName: "Member" + index
            // The first of the two stands on the reading side.
            x: (LayoutMirroring.enabled ? 1 - index : index) * team.width * 0.56
            width: team.width * 0.44
            height: team.height
            delay: team.delay + 200 + 100 * index

            Avatar {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18
                size: 68
                avatarUrl: card.modelData.avatarUrl
                userId: card.modelData.userId
                picture: card.modelData.picture
                hasSeasonPass: card.modelData.crowned
                originalColor: Theme.seats[Math.max(0, card.modelData.infoIndex)]
            }
            Label {
                x: Theme.gap
                y: 94
                width: parent.width - 2 * x
                centered: true
                direction: Label.Content
                text: card.modelData.playerName
            }
        }
    }
}
