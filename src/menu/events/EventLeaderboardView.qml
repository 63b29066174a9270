pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu
import Pelmora.Social

// An event's rules, its board and, once it has ended, the page of the player's final place.
PopupView {
    id: view

    required property EventLeaderboard self
    readonly property bool onReward: self.panel === EventLeaderboard.Reward

    panel: self
    title: view.self.title
    tone: view.onReward ? Theme.brass : Theme.violet
    closable: !view.onReward
    spacing: Theme.gap

    Item {
        width: parent.width
        height: 84

        RemotePicture {
            id: logo
            objectName: "LogoImage"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 80
            height: 80
            storagePath: view.self.logoPath
        }
        Column {
            anchors { left: logo.right; leftMargin: Theme.gap; right: rules.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 2
            visible: !view.onReward

            Label { width: parent.width; size: Theme.small; color: Theme.quiet; text: Tr.text("Event-Ends-In") }
            Label {
                objectName: "Timer"
                width: parent.width
                size: Theme.title
                color: Theme.gold
                direction: Label.Content
                text: view.self.timer.text
            }
        }
        SlabButton {
            id: rules
            objectName: "RulesButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 110
            visible: view.self.panel === EventLeaderboard.Leaderboard
            tone: Theme.teal
            text: Tr.text("Event-Rules")
            onClicked: view.self.SwitchPanels(EventLeaderboard.Rules)
        }
    }

    // The sponsor, when the event has one.
    Row {
        objectName: "Sponsor"
        spacing: Theme.gap
        visible: view.self.sponsorId !== "" && !view.onReward
        layoutDirection: Tr.arabic ? Qt.RightToLeft : Qt.LeftToRight

        Label { anchors.verticalCenter: parent.verticalCenter; color: Theme.quiet; text: Tr.text("Event-Sponsor") }
        Avatar {
            objectName: "ProfileButton"
            size: 40
            avatarUrl: view.self.sponsorAvatar
            userId: view.self.sponsorId
            Pressable {
                anchors.fill: parent
                enabled: !view.self.sponsorIsMe
                onClicked: view.self.OpenProfile(view.self.sponsorId)
            }
        }
        Label {
            objectName: "Name"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 200)
            direction: Label.Content
            text: view.self.sponsorName
        }
    }

    // The rules, with the prizes of each place.
    Column {
        objectName: "LeaderboardRulesHolder"
        width: parent.width
        spacing: Theme.gap
        visible: view.self.panel === EventLeaderboard.Rules

        Label {
            objectName: "RuleText"
            width: parent.width
            wrap: true
            direction: Label.Content
            color: Theme.text
            text: view.self.rules
        }
        ListView {
            id: places
            width: parent.width
            height: Math.min(contentHeight, 250)
            spacing: 6
            clip: true
            model: view.self.rewardElements
            delegate: EventRewardRow {
                required property EventRewardElement item
                width: places.width
                element: item
            }
        }
        SlabButton {
            objectName: "GotItButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            tone: Theme.green
            text: Tr.text("Event-Got-It")
            onClicked: view.self.SwitchPanels(EventLeaderboard.Leaderboard)
        }
    }

    // The board, with the player's row pinned while its place is out of sight.
    Item {
        objectName: "LeaderboardScrollHolder"
        width: parent.width
        height: 380
        visible: view.self.panel === EventLeaderboard.Leaderboard

        ListView {
            id: rows
            objectName: "EntriesParent"
            anchors { top: parent.top; left: parent.left; right: parent.right; bottom: pinned.top; bottomMargin: 6 }
            spacing: 6
            clip: true
            visible: !view.self.loading && !view.self.failed
            model: view.self.rows
            delegate: LeaderboardRow {
                required property var modelData
                width: rows.width
                entry: modelData
                onOpenProfile: userId => view.self.OpenProfile(userId)
            }
        }
        LeaderboardRow {
            id: pinned
            objectName: "MyPermEntry"
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
            visible: !view.self.loading && !view.self.failed
            entry: view.self.own
        }
        ContentState {
            anchors { fill: rows }
            loading: view.self.loading
            failed: view.self.failed
            empty: view.self.empty
            emptyIcon: "events/podium"
            emptyText: Tr.text("Event-Board-Empty")
            onRetry: view.self.FetchLeaderboard()
        }
    }

    // The page of the final place.
    Column {
        objectName: "LeaderboardRewardHolder"
        width: parent.width
        spacing: Theme.gap
        visible: view.onReward

        Spinner {
            objectName: "RewardLoading"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.self.rewardLoading
        }
        Column {
            objectName: "RewardPlayerHolder"
            width: parent.width
            spacing: 6
            visible: !view.self.rewardLoading

            Avatar {
                objectName: "PlayerPicture"
                anchors.horizontalCenter: parent.horizontalCenter
                size: 86
                avatarUrl: view.self.playerAvatar
                userId: view.self.playerId
            }
            Label {
                objectName: "PlayerName"
                width: parent.width
                centered: true
                direction: Label.Content
                text: view.self.playerName
            }
            Label {
                objectName: "PlayerPlace"
                width: parent.width
                centered: true
                size: Theme.huge
                color: Theme.gold
                direction: Label.LeftToRight
                text: view.self.playerPlace
            }
            Label {
                objectName: view.self.won ? "Won" : "Lost"
                width: parent.width
                wrap: true
                centered: true
                color: view.self.won ? Theme.gold : Theme.quiet
                text: Tr.text(view.self.won ? "Event-Won" : "Event-Lost")
            }
        }
    }

    footer: SlabButton {
        objectName: "RewardButton"
        width: parent.width
        visible: view.onReward && !view.self.rewardLoading
        tone: view.self.won ? Theme.green : Theme.brass
        text: view.self.rewardButtonText
        onClicked: view.self.TapReward()
    }
}
