pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Minigames

// A native mini-game's lobby: its picture and time left, the free and ticket plays, and the ways to
// its leaderboard, store and missions. A game covers it while it runs.
Item {
    id: lobby

    required property BasicMiniGamePanel self
    readonly property string art: "minigames/" + self.miniGameId + "/"
    // How far below the picture the ways to play sit; a lobby may place them by the screen's shape.
    property real holderY: 0

    visible: self.canvas

    Column {
        id: head
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: Theme.gap

        Picture {
            objectName: "MiniGameBanner"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 360)
            height: width * 0.5
            name: lobby.art + "banner"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            visible: lobby.self.timer.text !== ""
            Picture { anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; name: "icons/hourglass" }
            Label { anchors.verticalCenter: parent.verticalCenter; text: Tr.text("MiniGame-Ends-In"); color: Theme.quiet }
            Label { objectName: "MiniGameTimer"; anchors.verticalCenter: parent.verticalCenter; text: lobby.self.timer.text; color: Theme.gold }
        }
    }

    Column {
        id: plays
        objectName: "ScreenRelativeHolder"
        anchors { left: parent.left; right: parent.right; top: head.bottom; margins: Theme.margin; topMargin: Theme.margin + lobby.holderY }
        spacing: Theme.gap
        visible: lobby.self.loaded

        Panel {
            width: parent.width
            height: 132
            Column {
                anchors { fill: parent; margins: Theme.margin }
                spacing: 8
                Mirrored {
                    width: parent.width
                    height: 30
                    Label {
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        text: lobby.self.rewardAdObjectShown ? Tr.text("MiniGame-Ad-Plays") : Tr.text("MiniGame-Free-Plays")
                        size: Theme.body
                    }
                    Label {
                        objectName: "FreeEntryText"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: Tr.ltr(lobby.self.rewardAdObjectShown ? lobby.self.rewardAdEntryText : lobby.self.freeEntryText)
                        color: Theme.gold
                        size: Theme.title
                    }
                }
                SlabButton {
                    objectName: "FreePlayButton"
                    width: parent.width
                    tone: lobby.self.rewardAdObjectShown ? Theme.teal : Theme.brass
                    icon: lobby.self.rewardAdObjectShown ? "icons/ad" : ""
                    enabled: lobby.self.freePlayEnabled
                    opacity: enabled ? 1 : 0.5
                    text: lobby.self.freeEntryTimerShown && !lobby.self.rewardAdObjectShown
                          ? Tr.text("MiniGame-Refill-In") + " " + lobby.self.freeEntryTimer.text
                          : lobby.self.rewardAdObjectShown ? Tr.text("MiniGame-Watch-Ad") : Tr.text("MiniGame-Play-Free")
                    onClicked: lobby.self.FreePlay()
                }
            }
        }

        Panel {
            width: parent.width
            height: 86
            Mirrored {
                anchors { fill: parent; margins: Theme.margin }
                Row {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    spacing: 8
                    Picture { anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; name: lobby.art + "tickets" }
                    Label {
                        objectName: "TicketCountText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: lobby.self.ticketCountText
                        color: lobby.self.ticketCountColor
                        size: Theme.title
                    }
                }
                SlabButton {
                    objectName: "TicketPlayButton"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    compact: true
                    tone: Theme.violet
                    enabled: lobby.self.ticketPlayEnabled
                    text: Tr.text("MiniGame-Play-Ticket")
                    onClicked: lobby.self.TicketPlay()
                }
            }
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: 2 * Theme.margin
        visible: lobby.self.loaded
        MiniGameLobbyButton {
            objectName: "LeaderboardButton"
            visible: lobby.self.hasLeaderboard
            icon: "icons/ranking"
            text: Tr.text("MiniGame-Leaderboard")
            onClicked: lobby.self.OpenLeaderboard()
        }
        MiniGameLobbyButton {
            objectName: "StoreButton"
            icon: "icons/store"
            text: Tr.text("MiniGame-Store")
            onClicked: lobby.self.OpenStore()
        }
        MiniGameLobbyButton {
            objectName: "MissionsButton"
            visible: lobby.self.hasMissions
            icon: "icons/missions"
            dot: lobby.self.missionsIndicator
            text: Tr.text("MiniGame-Missions")
            onClicked: lobby.self.OpenMissions()
        }
    }

    ContentState {
        anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom }
        loading: !lobby.self.loaded && !lobby.self.failed
        failed: lobby.self.failed
        failedText: Tr.text("MiniGame-Failed")
    }
}
