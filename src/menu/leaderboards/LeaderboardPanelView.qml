pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu
import Pelmora.Social

MenuPage {
    id: view

    required property LeaderboardPanel self

    Tabs {
        id: toggles
        objectName: "BoardToggles"
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: Theme.margin }
        model: [{text: Tr.text("Leaderboard-WeeklyCoins"), name: "WeeklyCoinsToggle"},
                {text: Tr.text("Leaderboard-WeeklyWins"), name: "WeeklyPointsToggle"},
                {text: Tr.text("Leaderboard-Likes"), name: "WeeklyLikedToggle"},
                {text: Tr.text("Leaderboard-AllTimeCoins"), name: "AllTimeCoinsToggle"}]
        currentIndex: view.self.board
        onPicked: index => view.self.Pick(index)
    }

    // Places 2, 1 and 3 stand on their steps, the winner in the middle and highest.
    Item {
        id: podium
        objectName: "Podium"
        anchors { top: toggles.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 2 * Theme.margin, 360)
        height: width * 0.75
        visible: !view.self.loading && !view.self.failed && !view.self.empty

        Picture {
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
            height: width / 2
            name: "events/podium"
        }
        Repeater {
            model: [{place: 1, column: 0, step: 70 / 150}, {place: 0, column: 1, step: 1},
                    {place: 2, column: 2, step: 50 / 150}]

            Column {
                id: leader
                required property var modelData
                readonly property var entry: view.self.podium[modelData.place] ?? ({})
                readonly property bool taken: entry.place !== undefined

                objectName: "Podium" + (modelData.place + 1)
                x: podium.width * (modelData.column * 0.317 + 0.033)
                width: podium.width * 0.3
                y: podium.height - podium.width / 2 * modelData.step - height - 4
                spacing: 2
                visible: taken

                Avatar {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: leader.modelData.place === 0 ? 62 : 50
                    avatarUrl: leader.entry.avatarUrl ?? ""
                    userId: leader.entry.userId ?? ""
                    Pressable {
                        anchors.fill: parent
                        enabled: leader.entry.profile ?? false
                        onClicked: view.self.OpenProfile(leader.entry.userId)
                    }
                }
                Label {
                    objectName: "Name"
                    width: parent.width
                    centered: true
                    size: Theme.small
                    direction: Label.Content
                    shadow: Theme.shadow
                    text: (leader.entry.own ?? false) ? Tr.text("You") : (leader.entry.name ?? "")
                }
                Label {
                    objectName: "Score"
                    width: parent.width
                    centered: true
                    size: Theme.small
                    color: Theme.gold
                    direction: Label.Content
                    text: leader.entry.score ?? ""
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "Rows"
        anchors {
            top: podium.bottom; topMargin: Theme.gap
            left: parent.left; right: parent.right; margins: Theme.margin
            bottom: pinned.visible ? pinned.top : parent.bottom
        }
        clip: true
        spacing: 6
        visible: podium.visible
        model: view.self.rows
        delegate: LeaderboardRow {
            required property var modelData
            width: list.width
            entry: modelData
            onOpenProfile: userId => view.self.OpenProfile(userId)
        }
    }

    // The own row, while its place in the list is out of sight; a tap scrolls to it.
    LeaderboardRow {
        id: pinned
        objectName: "MyPermEntry"
        readonly property bool ownInSight: {
            const index = view.self.ownIndex
            if (index < 0) return false
            const top = index * (64 + list.spacing) - list.contentY
            return top >= 0 && top + 64 <= list.height
        }
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.margin }
        entry: view.self.own
        visible: view.self.ownIndex >= 0 && !ownInSight && podium.visible
        Pressable {
            objectName: "PermEntryButton"
            anchors.fill: parent
            onClicked: list.positionViewAtIndex(view.self.ownIndex, ListView.Center)
        }
    }

    ContentState {
        anchors { top: toggles.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        loading: view.self.loading
        failed: view.self.failed
        empty: view.self.empty
        emptyIcon: "icons/ranking"
        emptyText: Tr.text("Leaderboard-Empty")
        onRetry: view.self.Retry()
    }
}
