pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Account
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Minigames

// The player's bucket, best first, with the player's own row.
PopupView {
    id: view

    required property MiniGameLeaderboardPopup self

    panel: self
    title: Tr.text("MiniGame-Leaderboard")

    ListView {
        objectName: "leaderboardScroll"
        width: parent.width
        height: 400
        clip: true
        spacing: 6
        model: view.self.rows
        delegate: Panel {
            id: row
            required property var modelData
            objectName: "Row_" + modelData.rank
            width: ListView.view.width
            height: 60
            selected: modelData.own
            MouseArea {
                objectName: "profileButton"
                anchors.fill: parent
                enabled: !row.modelData.own
                onClicked: view.self.OpenProfile(row.modelData.userId)
            }
            Mirrored {
                anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                Label { id: rank; anchors { left: parent.left; verticalCenter: parent.verticalCenter } width: 32; text: Tr.ltr(row.modelData.rank); color: row.modelData.rank <= 3 ? Theme.gold : Theme.quiet }
                Avatar { id: face; anchors { left: rank.right; verticalCenter: parent.verticalCenter } size: 42; avatarUrl: row.modelData.avatar }
                Label {
                    anchors { left: face.right; leftMargin: Theme.gap; right: score.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    text: row.modelData.own ? Tr.text("MiniGame-You") : row.modelData.name
                    direction: Label.Content
                }
                Label { id: score; anchors { right: parent.right; verticalCenter: parent.verticalCenter } text: Tr.ltr(Tr.commas(row.modelData.value)); color: Theme.gold }
            }
        }
    }
    Spinner { objectName: "loading"; anchors.horizontalCenter: parent.horizontalCenter; visible: view.self.loading }

    footer: SlabButton {
        objectName: "rewardsInfoButton"
        width: parent.width
        visible: view.self.rewardsInfoShown
        tone: Theme.plum
        text: Tr.text("MiniGame-Rewards-Info")
        onClicked: view.self.RewardsInfo()
    }
}
