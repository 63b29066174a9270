pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Account

// The player's own card, laid out to be worth a screenshot: the picture in its frame, the name,
// the bio and the id over the numbers.
SectionView {
    id: view

    required property ProfilePanel self

    // A number over its caption, with an icon.
    component Stat: Panel {
        id: stat

        property string icon
        property string caption
        property string value

        height: 92
        radius: Theme.smallRadius

        Picture {
            anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter }
            width: 28
            height: 28
            name: stat.icon
        }
        Label {
            objectName: "Value"
            anchors { left: parent.left; right: parent.right; margins: 6; top: parent.top; topMargin: 40 }
            centered: true
            size: Theme.title - 3
            color: Theme.gold
            direction: Label.LeftToRight
            text: stat.value
        }
        Label {
            anchors { left: parent.left; right: parent.right; margins: 6; bottom: parent.bottom; bottomMargin: 6 }
            centered: true
            size: Theme.tiny
            color: Theme.quiet
            text: stat.caption
        }
    }

    panel: self
    title: Tr.text("Profile-Title")
    scrollRect: null

    ContentState {
        anchors.fill: parent
        loading: !view.self.loaded
    }

    ScrollColumn {
        id: page

        objectName: "ProfilePage"
        anchors.fill: parent
        visible: view.self.loaded
        spacing: Theme.gap

        Panel {
            objectName: "ProfileTab"
            width: parent.width
            height: header.height + 2 * Theme.margin

            Column {
                id: header

                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: 8

                Item {
                    width: parent.width
                    height: 150

                    Avatar {
                        objectName: "profilePictureManagerProfilePanel"
                        anchors.centerIn: parent
                        size: 112
                        avatarUrl: view.self.avatarUrl
                        userId: view.self.userId
                        image: view.self.localAvatar
                        hasSeasonPass: view.self.premium
                        reportsFailure: true
                    }
                    IconButton {
                        objectName: "ChangeAvatarButton"
                        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 54; bottom: parent.bottom }
                        icon: "icons/camera"
                        tone: Theme.teal
                        size: 40
                        onClicked: view.self.PickImage()
                    }
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6

                    Label {
                        id: name

                        objectName: "PlayerName"
                        width: Math.min(implicitWidth, header.width - 56)
                        wrap: true
                        maxLines: 3
                        centered: true
                        size: Theme.title
                        direction: Label.Content
                        shadow: Theme.dim
                        text: Tr.isolate(view.self.playerName)
                    }
                    IconButton {
                        objectName: "ChangeNameButton"
                        anchors.verticalCenter: name.verticalCenter
                        icon: "icons/edit"
                        size: 40
                        onClicked: view.self.ChangePlayerName()
                    }
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6

                    Label {
                        id: playerId

                        objectName: "PlayerId"
                        color: Theme.quiet
                        size: Theme.small
                        text: view.self.playerId
                    }
                    IconButton {
                        objectName: "SharePlayerId"
                        anchors.verticalCenter: playerId.verticalCenter
                        icon: "icons/share"
                        size: 36
                        visible: view.self.playerId !== ""
                        onClicked: view.self.ShareIdButton()
                    }
                }

                Well {
                    width: parent.width
                    height: Math.max(56, bio.implicitHeight + 20)

                    Label {
                        id: bio

                        objectName: view.self.hasBio ? "PlayerStatus" : "PlayerNoStatus"
                        anchors { left: parent.left; right: edit.left; margins: 12; verticalCenter: parent.verticalCenter }
                        wrap: true
                        maxLines: 4
                        size: Theme.small
                        direction: view.self.hasBio ? Label.Content : Label.Language
                        color: view.self.hasBio ? Theme.text : Theme.faint
                        text: view.self.hasBio ? view.self.bio : Tr.text("Profile-No-Bio")
                    }
                    IconButton {
                        id: edit

                        objectName: "ChangeCaptionButton"
                        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        icon: "icons/edit"
                        size: 36
                        onClicked: view.self.ChangePlayerBioStatus()
                    }
                }

                Row {
                    width: parent.width
                    spacing: 10

                    Tag {
                        id: level

                        objectName: "Level"
                        anchors.verticalCenter: parent.verticalCenter
                        tone: Theme.brass
                        text: view.self.level
                    }
                    ProgressBar {
                        objectName: "LevelFillSlider"
                        width: parent.width - level.width - 10
                        height: 22
                        value: view.self.levelFill
                        text: view.self.levelFillText
                    }
                }
            }
        }

        SlabButton {
            objectName: "ProfileButton"
            width: parent.width
            icon: "icons/friends"
            tone: Theme.violet
            text: Tr.format(Tr.text("Profile-Friends"), view.self.friendsCount)
            onClicked: view.self.OpenFriends()

            Badge {
                objectName: "FriendsRequestToggleIndicator"
                anchors { right: parent.right; top: parent.top; margins: -4 }
                dot: view.self.FriendsRequestToggleIndicator
            }
        }

        Panel {
            objectName: "StatsTab"
            width: parent.width
            height: stats.height + 2 * Theme.margin

            Column {
                id: stats

                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Label { text: Tr.text("Profile-Stats"); size: Theme.body; color: Theme.quiet }

                Row {
                    width: parent.width
                    spacing: 8

                    Label {
                        objectName: "WinRate"
                        width: 96
                        size: Theme.title
                        color: Theme.gold
                        direction: Label.LeftToRight
                        text: view.self.winRate
                    }
                    ProgressBar {
                        objectName: "WinsOverPlayed"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 104
                        height: 18
                        tone: Theme.green
                        value: view.self.winsOverPlayed
                    }
                }

                Grid {
                    readonly property real cell: (width - 2 * columnSpacing) / 3

                    width: parent.width
                    columns: 3
                    columnSpacing: 8
                    rowSpacing: 8

                    Stat { objectName: "GamesPlayed"; width: parent.cell; icon: "icons/cards"; caption: Tr.text("Profile-Games"); value: String(view.self.gamesPlayed) }
                    Stat { objectName: "GamesWon"; width: parent.cell; icon: "icons/trophy"; caption: Tr.text("Profile-Wins"); value: String(view.self.gamesWon) }
                    Stat { objectName: "Kills"; width: parent.cell; icon: "icons/swords"; caption: Tr.text("Profile-Kills"); value: view.self.kills }
                    Stat { objectName: "ItemsCount"; width: parent.cell; icon: "icons/box"; caption: Tr.text("Profile-Items"); value: String(view.self.itemsCount) }
                    Stat { objectName: "FriendsCount"; width: parent.cell; icon: "icons/friends"; caption: Tr.text("Profile-Friends-Count"); value: String(view.self.friendsCount) }
                    Stat { objectName: "LikesCount"; width: parent.cell; icon: "icons/heart"; caption: Tr.text("Profile-Likes"); value: String(view.self.likesCount) }
                    Stat { objectName: "MaxGoldCollected"; width: parent.cell; icon: "icons/coin"; caption: Tr.text("Profile-Max-Gold"); value: view.self.maxGoldCollected }
                    Stat { objectName: "AllTimeCollected"; width: parent.cell; icon: "icons/coin"; caption: Tr.text("Profile-All-Time-Gold"); value: view.self.allTimeCollected }
                    Stat { objectName: "AllTimeSpent"; width: parent.cell; icon: "icons/coin"; caption: Tr.text("Profile-Spent-Gold"); value: view.self.allTimeSpent }
                }
            }
        }

        SlabButton {
            objectName: "SeasonPassBuyButton"
            width: parent.width
            visible: view.self.seasonPassOffered
            icon: "icons/pass"
            tone: Theme.brass
            text: Tr.text("Profile-Buy-Pass")
            onClicked: view.self.BuySeasonPass()
        }
    }
}
