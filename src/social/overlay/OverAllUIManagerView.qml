pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// The leader's actions in a bubble that points at the button that opened it, the guild's
// level-up and the sheet that explains the exchange.
Item {
    id: view

    required property OverAllUIManager self

    // The bubble takes its own side in Arabic; mirroring it again would turn it back.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    MouseArea {
        objectName: "closeTooltipButton"
        anchors.fill: parent
        visible: view.self.tooltipShown
        onClicked: view.self.HideGuildActionTooltip()
    }

    // Where the bubble's arrow points, in the overlay's own units.
    readonly property point anchorPoint: {
        const at = view.mapFromItem(null, view.self.at.x, view.self.at.y)
        return Qt.point(at.x + view.self.offset, at.y)
    }

    Item {
        id: bubble

        objectName: "guildActionTooltip"
        visible: view.self.tooltipShown
        width: 214
        height: actions.height + 16
        x: Math.max(8, Math.min(parent.width - width - 8,
                                view.self.left ? view.anchorPoint.x : view.anchorPoint.x - width))
        y: Math.max(Device.safeTop + 8, Math.min(parent.height - height - 8,
                                                 view.anchorPoint.y - height / 2))

        Rectangle {
            objectName: view.self.left ? "leftArrow" : "rightArrow"
            width: 22
            height: 22
            rotation: 45
            x: view.self.left ? -width / 2 + 2 : bubble.width - width / 2 - 2
            y: Math.max(14, Math.min(bubble.height - 32, view.anchorPoint.y - bubble.y - height / 2))
            color: Theme.panelTop
            border { width: 2; color: Theme.gold }
        }
        Panel {
            anchors.fill: parent
            selected: true
        }
        // The bubble is placed by hand; what it lists reads from the right in Arabic.
        Mirrored {
            anchors.fill: parent
            Column {
                id: actions

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }

                Repeater {
                    model: [
                        ["promote", "promoteButton", "Guild-Action-Promote", "icons/crown", view.self.promoteShown],
                        ["kick", "kickButton", "Guild-Action-Kick", "icons/remove_friend", view.self.kickShown],
                        ["settings", "settingsButton", "Guild-Action-Settings", "icons/settings", view.self.settingsShown],
                        ["leave", "leaveButton", "Guild-Action-Leave", "icons/sign_out", view.self.leaveShown],
                        ["mute", "muteButton", "Guild-Action-Mute", "icons/mic_off", view.self.muteShown],
                        ["unmute", "unmuteButton", "Guild-Action-Unmute", "icons/mic", view.self.unmuteShown],
                        ["pin", "pinButton", "Guild-Action-Pin", "chat/pin", view.self.pinShown],
                        ["unpin", "unpinButton", "Guild-Action-Unpin", "chat/unpin", view.self.unpinShown],
                        ["report", "reportButton", "Guild-Action-Report", "icons/report", view.self.reportShown]
                    ]

                    delegate: Pressable {
                        id: action

                        required property var modelData

                        objectName: modelData[1]
                        visible: modelData[4]
                        width: actions.width
                        height: 46
                        onClicked: view.self.Tap(modelData[0])

                        Row {
                            anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                            spacing: 10

                            Picture {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 26
                                height: 26
                                name: action.modelData[3]

                                Badge {
                                    objectName: "requestsIndicator"
                                    anchors { right: parent.right; top: parent.top; margins: -4 }
                                    visible: action.modelData[0] === "settings" && view.self.requestsIndicator
                                    dot: true
                                }
                            }
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 36
                                text: Tr.text(action.modelData[2])
                                size: Theme.small
                            }
                        }
                    }
                }
            }
        }
    }

    Mirrored {
        objectName: "guildLevelUpPanel"
        anchors.fill: parent
        visible: view.self.levelUpShown

        Blocker {}
        Rectangle { anchors.fill: parent; color: Theme.groundBottom; opacity: 0.94 }

        Picture {
            anchors.centerIn: card
            width: Math.min(view.width, 470)
            height: width
            name: "chat/level_up_rays"
        }

        Item {
            id: card

            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 360)
            height: 330

            Label {
                objectName: "newLevelTextTitle"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                text: view.self.levelTitle
                size: Theme.huge
                color: Theme.gold
                centered: true
            }

            Row {
                objectName: view.self.bandChanged ? "milestoneItem" : "normalItem"
                anchors.centerIn: parent
                spacing: 18
                opacity: view.self.itemShown ? 1 : 0

                Behavior on opacity { NumberAnimation { duration: 300 } }

                GuildAvatar {
                    objectName: "previousLevelEmblem"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: view.self.bandChanged
                    size: 70
                    avatarUrl: view.self.emblemUrl
                    guildId: view.self.emblemGuildId
                    level: view.self.previousLevel
                }
                Picture {
                    visible: view.self.bandChanged
                    anchors.verticalCenter: parent.verticalCenter
                    width: 34
                    height: 34
                    mirror: Tr.arabic
                    name: "icons/forward"
                }
                GuildAvatar {
                    objectName: "newLevelEmblem"
                    anchors.verticalCenter: parent.verticalCenter
                    size: view.self.bandChanged ? 86 : 100
                    avatarUrl: view.self.emblemUrl
                    guildId: view.self.emblemGuildId
                    level: view.self.newLevel

                    Picture {
                        visible: view.self.bandChanged
                        anchors.centerIn: parent
                        width: parent.width * 1.5
                        height: width
                        z: -1
                        name: "chat/level_shine"
                    }
                }
            }

            Label {
                objectName: "levelsText"
                visible: !view.self.bandChanged
                anchors { left: parent.left; right: parent.right; bottom: close.top; bottomMargin: 14 }
                // In reading order: from the level before to the new one.
                text: view.self.previousLevel + (Tr.arabic ? " ← " : " → ") + view.self.newLevel
                opacity: view.self.itemShown ? 1 : 0
                color: Theme.quiet
                centered: true
            }

            SlabButton {
                id: close

                objectName: "hideGuildLevelUpPanelButton"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                scale: view.self.hideButtonScale
                enabled: view.self.hideReady
                text: Tr.text("Guild-Level-Up-Close")
                onClicked: view.self.HideGuildLevelUp()
            }
        }
    }

    Item {
        objectName: "exchangeInfo"
        anchors.fill: parent
        visible: view.self.exchangeInfoShown

        Blocker {}
        Rectangle { anchors.fill: parent; color: Theme.groundBottom; opacity: 0.94 }

        Panel {
            id: sheet

            objectName: view.self.exchangeInfoMobile ? "exchangeInfoMobile" : "exchangeInfoIPad"
            anchors.centerIn: parent
            width: Math.min(parent.width - 32, view.self.exchangeInfoMobile ? 400 : 560)
            height: info.height + 36
            selected: true

            Column {
                id: info

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
                spacing: 14

                Label {
                    width: parent.width
                    text: Tr.text("Exchange-Info-Title")
                    size: Theme.title
                    color: Theme.gold
                    centered: true
                }
                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: info.width
                    height: width * (view.self.exchangeInfoMobile ? 0.95 : 0.5)
                    name: view.self.exchangeInfoMobile ? "chat/exchange_info_tall" : "chat/exchange_info_wide"
                }
                Label {
                    width: parent.width
                    text: Tr.text("Exchange-Info-Message")
                    wrap: true
                    centered: true
                }
                SlabButton {
                    objectName: "exchangeInfoCloseButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Tr.text("Close")
                    onClicked: view.self.HideExchangeInfo()
                }
            }
        }
    }
}
