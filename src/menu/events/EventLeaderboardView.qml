pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu
import Pelmora.Social
import Pelmora.Account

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
                // The Arabic count is in words, which take more room than the letters.
                size: Tr.arabic ? Theme.body : Theme.title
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

    // Between the rules and the board, the one shown slides up and out, and the other drops in
    // from above; a view opened on its own shows at once.
    property int shownPanel: -1
    readonly property real slideGap: 100

    function showPanel() {
        const panel = view.self.panel
        const was = view.shownPanel
        view.shownPanel = panel
        const entering = panel === EventLeaderboard.Rules ? rulesHolder
                       : panel === EventLeaderboard.Leaderboard ? boardHolder : null
        const leaving = entering === rulesHolder ? boardHolder : rulesHolder
        slideOut.stop()
        slideIn.stop()
        if (!entering) {
            rulesHolder.visible = false
            boardHolder.visible = false
            return
        }
        const sliding = view.visible && (was === EventLeaderboard.Rules || was === EventLeaderboard.Leaderboard)
        if (!sliding) {
            leaving.visible = false
            entering.y = 0
            entering.visible = true
            return
        }
        slideOut.item = leaving
        slideIn.item = entering
        entering.y = -(entering.height + view.slideGap)
        entering.visible = true
        slideOut.start()
        slideIn.start()
    }

    Item {
        objectName: "EventViews"
        width: parent.width
        height: view.self.panel === EventLeaderboard.Rules ? rulesHolder.implicitHeight
              : view.self.panel === EventLeaderboard.Leaderboard ? boardHolder.height : 0
        visible: !view.onReward
        clip: true

    Connections {
        target: view.self
        function onPanelChanged() { view.showPanel() }
    }
    Component.onCompleted: view.showPanel()

    SequentialAnimation {
        id: slideOut
        property Item item
        onFinished: slideOut.item.visible = false
        NumberAnimation {
            target: slideOut.item
            property: "y"
            to: -((slideOut.item?.height ?? 0) + view.slideGap)
            duration: 150
            easing.type: Easing.InQuad
        }
    }
    SequentialAnimation {
        id: slideIn
        property Item item
        PauseAnimation { duration: 100 }
        NumberAnimation {
            target: slideIn.item
            property: "y"
            to: 0
            duration: 150
            easing.type: Easing.InQuad
        }
    }


    // The rules, with the prizes of each place.
    Column {
        id: rulesHolder
        objectName: "LeaderboardRulesHolder"
        width: parent.width
        spacing: Theme.gap
        visible: false

        Label {
            objectName: "RuleText"
            width: parent.width
            wrap: true
            direction: Label.Content
            color: Theme.text
            text: view.self.rules
        }
        Flow {
            objectName: "Badges"
            width: parent.width
            spacing: Theme.gap
            visible: view.self.badges.count > 0

            Repeater {
                model: view.self.badges
                delegate: BadgeTileItem {
                    required property BadgeTile item
                    tile: item
                }
            }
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
        id: boardHolder
        objectName: "LeaderboardScrollHolder"
        width: parent.width
        height: 380
        visible: false

        ListView {
            id: rows
            objectName: "EntriesParent"
            anchors { top: parent.top; left: parent.left; right: parent.right; bottom: pinned.top; bottomMargin: 6 }
            spacing: 6
            clip: true
            visible: !view.self.loading && !view.self.failed
            model: view.self.rows
            delegate: LeaderboardRow {
                required property LeaderboardEntry item
                width: rows.width
                entry: item.entry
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

            // The page's own light, turning behind the player: the board has none.
            Item {
                objectName: "BackgroundReward"
                width: parent.width
                height: 220
                clip: true

                // Small enough that the rays fade out before the page's edges cut them.
                Picture {
                    anchors.centerIn: parent
                    width: 240
                    height: 240
                    name: "backgrounds/rays"
                    opacity: view.self.won ? 0.75 : 0.3

                    RotationAnimation on rotation {
                        running: view.onReward && view.visible
                        from: 0; to: 360; duration: 40000; loops: Animation.Infinite
                    }
                }
                Picture {
                    anchors.centerIn: parent
                    width: 190
                    height: 190
                    name: "backgrounds/glow"
                    opacity: view.self.won ? 0.7 : 0.3
                }
                Avatar {
                    objectName: "PlayerPicture"
                    anchors.centerIn: parent
                    size: 86
                    avatarUrl: view.self.playerAvatar
                    userId: view.self.playerId
                }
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
