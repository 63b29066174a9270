pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Account

// Another player's card: a season-pass holder's in a brass rim on a deep violet, everyone
// else's in plum. The picture, name, id, presence and level head it; under them either the
// profile with its actions, or the gifts.
PopupLayer {
    id: view

    required property MiniProfile self

    panel: self

    readonly property color rimColor: self.premium ? "#ffd36b" : "#8a4f7e"
    readonly property color gradientTop: self.premium ? "#5b2f8f" : Theme.panelTop
    readonly property color gradientBottom: self.premium ? "#2a1147" : Theme.panelBottom
    readonly property string stateIcon: ["mini_profile/friend_add", "mini_profile/friends",
        "mini_profile/friend_sent", "mini_profile/friend_received",
        "mini_profile/friend_add"][view.self.FriendAction.state] ?? ""

    // A round action with its caption under it.
    component Action: Column {
        id: action

        property string icon
        property string caption
        property string countdown
        property bool active: true

        signal clicked

        width: 78
        spacing: 4

        IconButton {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 54
            iconSize: 54
            bare: true
            icon: action.icon
            enabled: action.active
            opacity: action.active ? 1 : 0.55
            onClicked: action.clicked()
        }
        Label {
            width: parent.width
            centered: true
            size: Theme.tiny
            color: action.countdown !== "" ? Theme.gold : Theme.quiet
            fit: true
            direction: action.countdown !== "" ? Label.LeftToRight : Label.Language
            text: action.countdown !== "" ? Tr.ltr(action.countdown) : action.caption
        }
    }

    Item {
        id: card

        objectName: "Border"
        anchors.centerIn: parent
        width: Math.min(Theme.popupWidth, parent.width - 2 * Theme.margin)
        height: Math.min(parent.height - 40, content.implicitHeight + 2 * Theme.margin)

        Blocker {}

        Rectangle {
            anchors { fill: parent; topMargin: 6; bottomMargin: -5 }
            radius: 26
            color: Qt.darker(view.rimColor, 2.2)
        }
        Rectangle {
            anchors.fill: parent
            radius: 26
            color: view.rimColor

            Rectangle {
                objectName: "BackGroundGradient"
                anchors { fill: parent; margins: 3 }
                radius: 23
                gradient: Gradient {
                    GradientStop { position: 0; color: view.gradientTop }
                    GradientStop { position: 1; color: view.gradientBottom }
                }

                Lattice { anchors { fill: parent; margins: 7 } strength: 0.04 }
            }
        }
        Picture {
            objectName: "SeasonPassCrown"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            width: 64
            height: 64
            visible: view.self.premium
            name: "frames/crown"
        }

        IconButton {
            id: close

            objectName: "CloseButton"
            anchors { right: parent.right; top: parent.top; margins: 10 }
            z: 2
            size: 40
            icon: view.self.GiftsView ? "icons/light/back" : "icons/light/close"
            directional: view.self.GiftsView
            enabled: view.self.closeInteractable
            onClicked: view.self.Close()
        }
        // Apart from the actions, which a block hides: a player who was blocked may still report.
        IconButton {
            objectName: "ReportButton"
            anchors { horizontalCenter: close.horizontalCenter; top: close.bottom; topMargin: 10 }
            z: 2
            size: 40
            iconSize: 40
            bare: true
            visible: view.self.ReportShown && !view.self.GiftsView
            icon: "mini_profile/report"
            onClicked: view.self.Report()
        }

        ScrollColumn {
            id: content

            anchors.fill: parent
            padding: Theme.margin
            sidePadding: Theme.margin
            spacing: 12

            Row {
                width: parent.width
                spacing: 14

                Avatar {
                    objectName: "profilePictureManagerMiniProfile"
                    size: 92
                    avatarUrl: view.self.avatarUrl
                    userId: view.self.userId
                    picture: view.self.builtInAvatar
                    hasSeasonPass: view.self.avatarCrowned

                    TapHandler { onTapped: view.self.OpenPicture() }
                }

                Column {
                    // Clear of the close button.
                    width: parent.width - 92 - 14 - 44
                    spacing: 5

                    Label {
                        objectName: "ProfileName"
                        width: parent.width
                        wrap: true
                        maxLines: 3
                        size: view.self.ProfileName.length > 24 ? Theme.body : Theme.title - 2
                        direction: Label.Content
                        shadow: Theme.dim
                        text: Tr.isolate(view.self.ProfileName)
                    }
                    Label {
                        objectName: "ProfileId"
                        width: parent.width
                        size: Theme.small
                        color: Theme.quiet
                        text: view.self.ProfileId
                    }
                    Row {
                        objectName: "OnlineBadgeUi"
                        spacing: 6

                        Rectangle {
                            objectName: "StatusImage"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            radius: 6
                            color: view.self.OnlineBadgeUi.color
                            border { width: 2; color: Qt.lighter(color, 1.4) }
                        }
                        Label {
                            objectName: "StatusText"
                            size: Theme.small
                            color: view.self.OnlineBadgeUi.color
                            text: view.self.OnlineBadgeUi.StatusText
                        }
                    }
                    Row {
                        width: parent.width
                        spacing: 8

                        Tag {
                            id: level

                            objectName: "ProfileLvl"
                            anchors.verticalCenter: parent.verticalCenter
                            tone: Theme.brass
                            text: view.self.ProfileLvl
                        }
                        ProgressBar {
                            objectName: "ProfileLvlFill"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - level.width - 8
                            height: 16
                            value: view.self.ProfileLvlFill
                        }
                    }
                }
            }

            // The profile view.
            Column {
                objectName: "ProfileView"
                width: parent.width
                spacing: 12
                visible: !view.self.GiftsView

                Well {
                    width: parent.width
                    height: 48
                    visible: view.self.amountsShown

                    Row {
                        anchors.centerIn: parent
                        spacing: 22

                        Amount { objectName: "CoinsAmount"; icon: "icons/coin"; size: Theme.body; color: Theme.gold; text: view.self.CoinsAmount }
                        Amount { objectName: "GemsAmount"; icon: "icons/gem"; size: Theme.body; color: Theme.gold; text: view.self.GemsAmount }
                        Amount { objectName: "ItemsCount"; icon: "icons/box"; size: Theme.body; color: Theme.gold; text: String(view.self.ItemsCount) }
                    }
                }

                Row {
                    objectName: "GuildDataHolder"
                    width: parent.width
                    spacing: 8
                    visible: view.self.GuildDataHolder

                    GuildAvatar {
                        objectName: "GuildAvatar"
                        size: 32
                        avatarUrl: view.self.GuildAvatarUrl
                        guildId: view.self.GuildAvatarId
                        level: view.self.GuildLevel
                        Pressable {
                            anchors.fill: parent
                            enabled: view.self.GuildAvatarId !== ""
                            onClicked: view.self.OpenGuild()
                        }
                    }
                    Label {
                        objectName: "GuildName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 53
                        direction: Label.Content
                        text: Tr.isolate(view.self.GuildName)
                    }
                }

                Well {
                    width: parent.width
                    height: Math.max(48, bio.implicitHeight + 20)

                    Label {
                        id: bio

                        objectName: "ProfileCaption"
                        anchors { left: parent.left; right: parent.right; margins: 12; verticalCenter: parent.verticalCenter }
                        wrap: true
                        maxLines: 4
                        size: Theme.small
                        direction: view.self.ProfileCaption !== "" ? Label.Content : Label.Language
                        color: view.self.ProfileCaption !== "" ? Theme.text : Theme.faint
                        text: view.self.ProfileCaption !== "" ? view.self.ProfileCaption
                            : Tr.text("MiniProfile-No-Bio")
                    }
                }

                Well {
                    objectName: "LocalBlockHolder"
                    width: parent.width
                    height: 64
                    visible: view.self.LocalBlockHolder

                    Label {
                        anchors { left: parent.left; right: unblock.left; margins: 12; verticalCenter: parent.verticalCenter }
                        wrap: true
                        maxLines: 2
                        size: Theme.small
                        text: Tr.text("MiniProfile-You-Blocked")
                    }
                    SlabButton {
                        id: unblock

                        objectName: "UnblockButton"
                        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                        compact: true
                        tone: Theme.green
                        icon: "icons/unlock"
                        visible: view.self.UnblockButton
                        text: Tr.text("MiniProfile-Unblock")
                        onClicked: view.self.Unblock()
                    }
                }

                Well {
                    objectName: "OtherBlockHolder"
                    width: parent.width
                    height: 52
                    visible: view.self.OtherBlockHolder

                    Label {
                        anchors { fill: parent; margins: 12 }
                        wrap: true
                        maxLines: 2
                        size: Theme.small
                        color: Theme.quiet
                        text: Tr.text("MiniProfile-Blocked-You")
                    }
                }

                Column {
                    objectName: "ButtonsActionParent"
                    width: parent.width
                    spacing: 12
                    visible: view.self.ButtonsActionParent

                    SlabButton {
                        objectName: "FriendAction"
                        width: parent.width
                        icon: view.stateIcon
                        tone: view.self.FriendAction.state === 1 ? Theme.plum : Theme.teal
                        enabled: view.self.FriendAction.interactable
                        text: view.self.FriendAction.ButtonCaption
                        onClicked: view.self.FriendAction.Tap()
                    }

                    Flow {
                        width: parent.width
                        spacing: 6

                        Action {
                            objectName: "LikeButton"
                            visible: view.self.LikeShown
                            icon: view.self.liked ? "mini_profile/liked" : "mini_profile/like"
                            caption: Tr.text(view.self.liked ? "Liked" : "Like")
                            active: view.self.likeInteractable
                            onClicked: view.self.Like()
                        }
                        Action {
                            objectName: "NudgeButton"
                            visible: view.self.NudgeParent
                            icon: view.self.nudgeTimerShown ? "mini_profile/nudge_waiting" : "mini_profile/nudge"
                            caption: Tr.text("MiniProfile-Nudge")
                            countdown: view.self.nudgeTimerShown ? view.self.NudgeTimer : ""
                            active: view.self.nudgeInteractable
                            onClicked: view.self.Nudge()
                        }
                        Action {
                            objectName: "GuildInviteButton"
                            visible: view.self.GuildInviteButton
                            icon: view.self.GuildInviteSent ? "mini_profile/guild_invite_sent"
                                                            : "mini_profile/guild_invite"
                            caption: Tr.text(view.self.GuildInviteSent ? "MiniProfile-Guild-Invited"
                                                                       : "MiniProfile-Guild-Invite")
                            active: view.self.guildInviteInteractable
                            onClicked: view.self.InviteToGuild()
                        }
                        Action {
                            objectName: "JoinInRoomButton"
                            visible: view.self.JoinInRoomButton
                            icon: "mini_profile/join"
                            caption: Tr.text("MiniProfile-Join")
                            onClicked: view.self.JoinInRoom()
                        }
                        Action {
                            objectName: "MuteButton"
                            visible: view.self.MuteButton
                            icon: "mini_profile/mute"
                            caption: Tr.text("MiniProfile-Mute")
                            onClicked: view.self.Mute()
                        }
                        Action {
                            objectName: "UnMuteButton"
                            visible: view.self.UnMuteButton
                            icon: "mini_profile/unmute"
                            caption: Tr.text("MiniProfile-Unmute")
                            onClicked: view.self.UnMute()
                        }
                        Action {
                            objectName: "GiftButton"
                            visible: view.self.GiftButton
                            icon: "mini_profile/gift"
                            caption: Tr.text("MiniProfile-Gifts")
                            onClicked: view.self.OpenGifts()
                        }
                    }
                }

                SlabButton {
                    objectName: "GiftSeasonPass"
                    width: parent.width
                    visible: view.self.GiftSeasonPassParent
                    tone: Theme.brass
                    icon: "icons/pass"
                    text: Tr.format(Tr.text("MiniProfile-Gift-Pass"), Tr.ltr(view.self.Price))
                    onClicked: view.self.GiftSeasonPass()
                }
            }

            // The gift view: the coins', gems' and voice tickets' panels stand here, in that order.
            Column {
                objectName: "GiftsView"
                width: parent.width
                spacing: 12
                visible: view.self.GiftsView

                Label {
                    width: parent.width
                    centered: true
                    color: Theme.gold
                    text: Tr.text("MiniProfile-Gifts-Title")
                }
                MiniProfileGiftPages {
                    objectName: "GiftPanels"
                    width: parent.width
                    height: 520
                    panels: view.self.giftPanels
                }
            }
        }
    }
}
