pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Minigames

// The spin wheel's lobby: the wheel in the phone's or the tablet's layout, the spin count, and
// the free and ticket plays.
Item {
    id: lobby

    required property SpinTheWeelMiniGamePanel self
    readonly property bool phone: self.phoneLayout
    readonly property string art: "minigames/spin-wheel/"
    // On a phone turned on its side the wheel takes the start half and the plays the other.
    readonly property bool wide: width > height * 1.15

    Row {
        id: head
        anchors.horizontalCenter: lobby.wide ? plays.horizontalCenter : parent.horizontalCenter
        // Over the plays beside the wheel; above it, amid the room that the wheel leaves.
        y: lobby.wide ? 4 : Math.max(4, (room.y + stage.y - height) / 2)
        spacing: 8
        visible: lobby.self.timer.text !== ""
        Picture { anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22; name: "icons/hourglass" }
        Label { anchors.verticalCenter: parent.verticalCenter; text: Tr.text("MiniGame-Ends-In"); color: Theme.quiet; size: Theme.small }
        Label { objectName: "MiniGameTimer"; anchors.verticalCenter: parent.verticalCenter; text: lobby.self.timer.text; color: Theme.gold; size: Theme.small }
    }

    // The plays, the spin count and the ways to the board and the store, along the foot of the page,
    // or beside the wheel.
    Column {
        id: plays
        anchors {
            left: lobby.wide ? parent.horizontalCenter : parent.left
            right: parent.right
            bottom: lobby.wide ? undefined : parent.bottom
            verticalCenter: lobby.wide ? parent.verticalCenter : undefined
            margins: Theme.margin
        }
        spacing: Theme.gap
        visible: lobby.self.loaded

        Panel {
            width: parent.width
            height: 56
            Mirrored {
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
                Label {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    text: lobby.self.rewardAdObjectShown ? Tr.text("MiniGame-Ad-Spins") : Tr.text("MiniGame-Free-Spins")
                    color: Theme.quiet
                }
                Label {
                    objectName: "FreeEntryText"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: lobby.self.freeEntryTimerShown && !lobby.self.rewardAdObjectShown
                          ? Tr.text("MiniGame-Refill-In") + " " + lobby.self.freeEntryTimer.text
                          : Tr.ltr(lobby.self.rewardAdObjectShown ? lobby.self.rewardAdEntryText : lobby.self.freeEntryText)
                    color: Theme.gold
                    size: Theme.body
                }
            }
        }

        Mirrored {
            width: parent.width
            height: Theme.buttonHeight
            SlabButton {
                objectName: "FreePlayButton"
                anchors { left: parent.left; right: parent.horizontalCenter; rightMargin: Theme.gap / 2 }
                tone: lobby.self.rewardAdObjectShown ? Theme.teal : Theme.brass
                icon: lobby.self.rewardAdObjectShown ? "icons/ad" : ""
                enabled: lobby.self.freePlayEnabled
                opacity: enabled ? 1 : 0.55
                text: lobby.self.rewardAdObjectShown ? Tr.text("MiniGame-Watch-Ad-Short") : Tr.text("MiniGame-Spin-Free")
                onClicked: lobby.self.FreePlay()
            }
            SlabButton {
                objectName: "TicketPlayButton"
                anchors { left: parent.horizontalCenter; right: parent.right; leftMargin: Theme.gap / 2 }
                tone: Theme.violet
                icon: lobby.art + "tickets"
                enabled: lobby.self.ticketPlayEnabled
                opacity: enabled ? 1 : 0.55
                text: lobby.self.ticketCountText
                onClicked: lobby.self.TicketPlay()
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2 * Theme.margin
            MiniGameLobbyButton {
                objectName: "LeaderboardButton"
                visible: lobby.self.hasLeaderboard
                icon: "icons/ranking"
                text: Tr.text("MiniGame-Leaderboard")
                onClicked: lobby.self.OpenLeaderboard()
            }
            MiniGameLobbyButton {
                objectName: "showMultiplierPanelButton"
                icon: "icons/wheel"
                text: Tr.format(Tr.text("MiniGame-Spins-Times"), lobby.self.SpinCount)
                onClicked: lobby.self.ToggleMultiplierPanel()
            }
            MiniGameLobbyButton {
                objectName: "StoreButton"
                icon: "icons/store"
                text: Tr.text("MiniGame-Store")
                onClicked: lobby.self.OpenStore()
            }
        }
    }

    // The still rim, the turning disc with its slots, and the pointer over slot 0's place: as large
    // as the room between the time left and the plays allows, standing on the plays.
    Item {
        id: room
        anchors {
            left: parent.left
            right: lobby.wide ? parent.horizontalCenter : parent.right
            top: parent.top
            topMargin: lobby.wide ? Theme.gap : head.height + 4 + Theme.gap
            bottom: lobby.wide ? parent.bottom : plays.top
            margins: Theme.gap
        }

        Item {
            id: stage
            objectName: lobby.phone ? "mobileHolder" : "ipadHolder"
            // The art's own proportions, at the largest size that fits.
            readonly property real artWidth: lobby.phone ? 360 : 320
            readonly property real artHeight: lobby.phone ? 470 : 330
            readonly property real k: Math.max(0.5, Math.min(room.width / artWidth, room.height / artHeight))
            anchors.horizontalCenter: parent.horizontalCenter
            // Room to spare goes above the pointer, not under the stand.
            anchors.bottom: lobby.wide ? undefined : parent.bottom
            anchors.verticalCenter: lobby.wide ? parent.verticalCenter : undefined
            width: artWidth * k
            height: artHeight * k
            readonly property real centreY: (lobby.phone ? 180 : 150) * k
            readonly property real radius: (lobby.phone ? 150 : 130) * k

            Picture { anchors.fill: parent; name: lobby.art + (lobby.phone ? "rim_phone" : "rim_tablet") }

            Item {
                id: disc
                objectName: lobby.phone ? "wheelHolderTransformMobile" : "wheelHolderTransformIpad"
                x: parent.width / 2 - width / 2
                y: stage.centreY - height / 2
                width: stage.radius * 2
                height: width
                rotation: lobby.self.wheelRotation

                Picture { anchors.fill: parent; name: lobby.art + (lobby.phone ? "wheel_phone" : "wheel_tablet") }

                Repeater {
                    model: lobby.phone ? lobby.self.mobileItems : lobby.self.ipadItems
                    delegate: Item {
                        id: slot
                        required property SpinTheWheelRewardItem item
                        required property int index
                        readonly property real angle: (-90 - 45 * index) * Math.PI / 180
                        objectName: "Slot_" + index
                        width: 56 * stage.k
                        height: 64 * stage.k
                        x: disc.width / 2 + Math.cos(angle) * disc.width * 0.33 - width / 2
                        y: disc.height / 2 + Math.sin(angle) * disc.height * 0.33 - height / 2
                        rotation: -45 * index
                        Picture {
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                            width: 38 * stage.k; height: width
                            name: slot.item.Icon
                        }
                        Label {
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                            text: Tr.ltr(slot.item.AmountText)
                            size: Theme.small * Math.min(stage.k, 1.25)
                        }
                    }
                }
            }

            Picture {
                x: parent.width / 2 - width / 2
                y: stage.centreY - stage.radius - 30 * stage.k
                width: 48 * stage.k; height: 70 * stage.k
                name: lobby.art + "pointer"
            }
        }
    }

    // The spin counts, over the plays while open.
    Panel {
        objectName: "multiplierPanel"
        anchors {
            horizontalCenter: lobby.wide ? room.horizontalCenter : parent.horizontalCenter
            bottom: lobby.wide ? room.bottom : plays.top
            bottomMargin: Theme.gap
        }
        width: Math.min((lobby.wide ? room.width : parent.width) - 2 * Theme.margin, 360)
        height: 104
        visible: lobby.self.multiplierPanel
        Column {
            anchors { fill: parent; margins: Theme.gap }
            spacing: 8
            Mirrored {
                width: parent.width
                height: 28
                Label { anchors { left: parent.left; verticalCenter: parent.verticalCenter } text: Tr.text("MiniGame-Spin-Count") }
                IconButton { objectName: "hideMultiplierPanelButton"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } size: 28; icon: "icons/close"; onClicked: lobby.self.HideMultiplierPanel() }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Repeater {
                    // Made when the panel first opens.
                    model: lobby.self.multiplierPanel ? [1, 5, 10, 25, 50] : []
                    delegate: SlabButton {
                        required property int modelData
                        objectName: modelData === 1 ? "singleSpinToggle" : "x" + modelData + "SpinToggle"
                        compact: true
                        width: 60
                        tone: lobby.self.SpinCount === modelData ? Theme.brass : Theme.stone
                        text: Tr.ltr("×" + modelData)
                        onClicked: lobby.self.ChooseSpinCount(modelData)
                    }
                }
            }
        }
    }

    ContentState {
        anchors.fill: parent
        loading: !lobby.self.loaded && !lobby.self.failed
        failed: lobby.self.failed
        failedText: Tr.text("MiniGame-Failed")
        visible: !lobby.self.loaded
    }
}
