pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu
import Pelmora.Social
import Pelmora.Account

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
        // The steps, and above the highest one the winner's avatar, name and score.
        height: width / 2 + 112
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
            bottom: parent.bottom
        }
        clip: true
        spacing: 6
        visible: podium.visible
        model: view.self.rows
        delegate: LeaderboardRow {
            required property LeaderboardEntry item
            width: list.width
            entry: item.entry
            onOpenProfile: userId => view.self.OpenProfile(userId)
        }
    }

    // The own row, pushed down out of sight while its place stands in the middle of the list;
    // a tap scrolls to it. A player on the podium has no bar: an empty one would only cover a row.
    Item {
        id: pinnedArea
        anchors { bottom: list.bottom; left: list.left; right: list.right }
        height: 64
        clip: true
        visible: view.self.ownIndex >= 0 && podium.visible

        LeaderboardRow {
            id: pinned
            objectName: "MyPermEntry"
            readonly property real push: {
                const index = view.self.ownIndex
                if (index < 0) return 0
                const rowMiddle = index * (64 + list.spacing) + 32 - list.contentY
                return view.self.PinnedBarPush(list.height - rowMiddle, list.height, height)
            }
            width: parent.width
            y: push
            entry: view.self.own
            Pressable {
                objectName: "PermEntryButton"
                anchors.fill: parent
                onClicked: scroll.restart()
            }
        }
    }
    // To the own row's place, the longer the farther.
    NumberAnimation {
        id: scroll
        target: list
        property: "contentY"
        readonly property real goal: Math.max(0, (list.contentHeight - list.height)
                                              * (1 - view.self.MyEntryPosition(view.self.ownIndex)))
        to: goal
        duration: Math.abs(list.contentY - goal) / Math.max(1, list.contentHeight - list.height) * 300
        easing.type: Easing.InQuad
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
