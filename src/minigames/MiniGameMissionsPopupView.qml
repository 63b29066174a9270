pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Minigames

// A mini-game's mission tracks: the current mission of each, claimable ones first.
PopupView {
    id: view

    required property MiniGameMissionsPopup self

    panel: self
    title: Tr.text("MiniGame-Missions")

    ListView {
        objectName: "missionsScroll"
        width: parent.width
        height: 360
        clip: true
        spacing: Theme.gap
        model: view.self.missionsElements
        delegate: Panel {
            id: row
            required property var modelData
            objectName: "Mission_" + modelData.key
            width: ListView.view.width
            height: 92
            selected: modelData.claimable
            Mirrored {
                anchors { fill: parent; margins: 12 }
                Column {
                    anchors { left: parent.left; right: reward.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    spacing: 6
                    Label { objectName: "statName"; width: parent.width; text: Tr.pick(row.modelData.english, row.modelData.arabic); size: Theme.small; visible: !row.modelData.claimable }
                    Label { width: parent.width; text: Tr.text("MiniGame-Claim"); visible: row.modelData.claimable; color: Theme.gold }
                    ProgressBar { objectName: "progressSlider"; width: parent.width; value: row.modelData.progress }
                    Label { objectName: "progressText"; text: Tr.ltr(row.modelData.progressText); size: Theme.small; color: Theme.quiet; visible: !row.modelData.claimable }
                }
                Column {
                    id: reward
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 2
                    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 36; height: 36; name: row.modelData.rewardIcon }
                    Label { objectName: "rewardValue"; anchors.horizontalCenter: parent.horizontalCenter; text: Tr.ltr(row.modelData.rewardValue); size: Theme.small; color: Theme.gold }
                }
            }
            Rectangle { objectName: "claimedFade"; anchors.fill: parent; radius: Theme.radius; color: "#90140612"; visible: row.modelData.claimed }
            Pressable { anchors.fill: parent; enabled: row.modelData.claimable; onClicked: view.self.ClaimMissionsRewards() }
        }
    }

    footer: SlabButton {
        objectName: "claimAllButton"
        width: parent.width
        enabled: view.self.claimAllEnabled
        opacity: enabled ? 1 : 0.5
        text: Tr.text("MiniGame-Claim-All")
        onClicked: view.self.ClaimMissionsRewards()
    }
}
