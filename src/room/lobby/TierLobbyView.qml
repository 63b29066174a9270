pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Room
import Pelmora.Social
import Pelmora.Account

SectionView {
    id: view

    required property TierLobby self
    readonly property var lock: self.tabs[self.tab]?.lock ?? []
    readonly property bool wide: width > height
    // Cards shrink to fit a window that lies on its side.
    readonly property real fit: Math.max(0.5, Math.min(1, (stage.height - (wide ? 48 : 24)) / 500))

    panel: self
    title: Tr.text(self.titleKey)
    padding: 0
    pageWidth: width

    Tabs {
        id: tabs

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: Math.min(parent.width - 2 * Theme.margin, Theme.pageWidth)
        visible: !view.self.firstStep && opacity > 0
        opacity: 1 - view.self.second
        model: Array.from(view.self.tabs).map(tab => ({ text: Tr.of(tab.text), name: tab.name }))
        currentIndex: view.self.tab
        onPicked: index => view.self.SelectFirst(index)
    }

    Item {
        id: stage

        y: tabs.y + tabs.height
        width: parent.width
        height: parent.height - y
        visible: !view.self.firstStep

        Label {
            objectName: "Title"
            anchors.bottom: row.top
            anchors.bottomMargin: 44
            width: parent.width
            visible: !view.wide && view.lock.length === 0
            opacity: view.self.titleAlpha
            size: Theme.title
            centered: true
            text: Tr.text("Choose-Table")
        }

        ListView {
            id: row

            // A window on its side shows every card at once, when they fit, in a centred row.
            readonly property real rowWidth: count * (300 * view.fit + spacing) - spacing
            readonly property bool allInSight: view.wide && rowWidth <= parent.width

            objectName: "Scroll"
            x: (parent.width - width) / 2
            y: (stage.height - height) / 2 + (1 - view.self.rowSlide) * stage.height
            width: allInSight ? rowWidth : parent.width
            height: 450 * view.fit
            opacity: 1 - view.self.second
            visible: opacity > 0
            orientation: ListView.Horizontal
            spacing: view.wide ? 30 : 4
            highlightRangeMode: allInSight ? ListView.NoHighlightRange
                                           : ListView.StrictlyEnforceRange
            interactive: !allInSight
            // On its side the chosen card leads the row, and those after it fill the width.
            preferredHighlightBegin: view.wide ? 2 * Theme.margin : (width - 300 * view.fit) / 2
            preferredHighlightEnd: view.wide ? preferredHighlightBegin + 300 * view.fit
                                             : width - preferredHighlightBegin
            highlightMoveDuration: 250
            model: view.self.cards
            onModelChanged: rewind.restart()
            delegate: Item {
                id: slot

                required property BetOptionElement modelData
                required property int index
                readonly property real offCentre:
                    Math.abs(x + width / 2 - row.contentX - row.width / 2) / (row.width / 2)

                width: 300 * view.fit
                height: row.height

                TierCard {
                    objectName: "Tier" + slot.index
                    anchors.centerIn: parent
                    scale: view.fit * (view.wide ? 1 : 1 - 0.15 * Math.min(1, slot.offCentre))
                    card: slot.modelData
                    complex: view.self.complex
                    onClicked: {
                        row.currentIndex = slot.index
                        view.self.SelectTier(card)
                    }
                }
            }

            // A moment later, when the cards have their size.
            Timer {
                id: rewind

                interval: 1
                onTriggered: {
                    row.currentIndex = 0
                    if (view.wide)
                        row.positionViewAtBeginning()
                    else
                        row.positionViewAtIndex(0, ListView.Center)
                }
            }
            WheelHandler {
                onWheel: event => event.angleDelta.y < 0 ? row.incrementCurrentIndex()
                                                         : row.decrementCurrentIndex()
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: row.bottom
            anchors.topMargin: 28
            spacing: 10
            visible: !view.wide && row.count > 1
            opacity: row.opacity

            Repeater {
                model: row.count

                Rectangle {
                    required property int index

                    width: index === row.currentIndex ? 26 : 10
                    height: 10
                    radius: 5
                    color: index === row.currentIndex ? Theme.gold : Theme.faint
                }
            }
        }

        Column {
            objectName: "LockBackground"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, Theme.popupWidth)
            visible: view.lock.length > 0
            spacing: Theme.margin

            Medallion { anchors.horizontalCenter: parent.horizontalCenter; icon: "icons/lock" }
            Label {
                width: parent.width
                size: Theme.title
                wrap: true
                centered: true
                text: Tr.of(view.lock)
            }
        }

        Repeater {
            model: view.self.selectedTier ? [view.self.selectedTier] : []

            TierCard {
                required property BetOptionElement modelData

                objectName: "SecondBetOption"
                anchors.centerIn: parent
                anchors.verticalCenterOffset:
                    (view.wide ? -stage.y / 2 : -50 - 60 * view.self.third) * view.self.second
                anchors.horizontalCenterOffset: view.wide ? -170 * view.self.second : 0
                // The wait for a partner's answer takes some of its room.
                width: 300 + 50 * view.self.second * (1 - view.self.third)
                height: 450 + 100 * view.self.second * (1 - view.self.third)
                scale: view.fit
                shrinks: false
                card: modelData
                complex: view.self.complex
            }
        }

        Repeater {
            model: view.self.selectedTier ? 1 : 0

            SlabButton {
                objectName: "ContinueButton"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: view.wide ? -stage.y / 2 : 280 * view.fit
                anchors.horizontalCenterOffset: view.wide ? 170 : 0
                width: view.wide ? 260 : 360 * view.fit
                height: 68
                size: Theme.huge
                opacity: view.self.second * (1 - view.self.third)
                visible: opacity > 0
                text: Tr.text("Play-Now")
                onClicked: view.self.EnterGame()
            }
        }

        // The friends who are online, to invite one as partner; then the wait for the answer.
        Repeater {
            model: view.self.selectedTier && !view.self.onboarding ? 1 : 0

            Item {
                id: partner

                objectName: "PlayersCanvasGroup"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.horizontalCenterOffset: view.wide ? 170 : 0
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gap
                width: view.wide ? Math.min(400, parent.width / 2 - 20) : parent.width - 2 * Theme.margin
                height: view.wide ? Math.min(160, parent.height / 2 - 60) : 110
                opacity: view.self.second * (1 - view.self.third)
                visible: opacity > 0

                Label {
                    id: heading

                    width: parent.width
                    size: Theme.small
                    color: Theme.quiet
                    text: Tr.text("Online-Friends")
                }
                ListView {
                    objectName: "OnlineFriends"
                    anchors { top: heading.bottom; topMargin: 6; bottom: parent.bottom }
                    width: parent.width
                    orientation: view.wide ? ListView.Vertical : ListView.Horizontal
                    spacing: Theme.gap
                    clip: true
                    model: view.self.friends

                    delegate: OnlineFriendElement {
                        required property var modelData
                        required property int index

                        objectName: "Friend" + index
                        width: view.wide ? partner.width : Math.min(320, partner.width - 30)
                        avatarUrl: modelData.avatarUrl
                        userId: modelData.userId
                        name: modelData.name
                        coins: modelData.coins
                        inviteEnabled: modelData.interactable
                        onInvited: view.self.InviteFriend(index)
                    }
                }
                Label {
                    objectName: "NoOnlineFriends"
                    anchors.centerIn: parent
                    width: parent.width
                    visible: !view.self.friendsLoading && view.self.friends.length === 0
                    centered: true
                    wrap: true
                    color: Theme.faint
                    text: Tr.text("No-Online-Friends")
                }
                Spinner {
                    anchors.centerIn: parent
                    visible: view.self.friendsLoading
                }
            }
        }

        Repeater {
            model: view.self.third > 0 ? 1 : 0

            Column {
                objectName: "WaitForFriendCanvasGroup"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.horizontalCenterOffset: view.wide ? 170 : 0
                anchors.verticalCenter: view.wide ? parent.verticalCenter : undefined
                anchors.bottom: view.wide ? undefined : parent.bottom
                anchors.bottomMargin: 2 * Theme.margin
                width: view.wide ? Math.min(400, parent.width / 2 - 20) : parent.width - 2 * Theme.margin
                spacing: Theme.gap
                opacity: view.self.third

                Label {
                    width: parent.width
                    size: Theme.small
                    color: Theme.quiet
                    centered: true
                    text: Tr.of(["Invitation sent to", "أرسلت دعوة إلى"])
                }
                Label {
                    objectName: "ThirdTitle"
                    width: parent.width
                    size: Theme.title
                    centered: true
                    direction: Label.Content
                    text: view.self.partnerName
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 24

                    Avatar {
                        objectName: "MyPicture"
                        anchors.verticalCenter: parent.verticalCenter
                        size: 72
                        avatarUrl: view.self.ownAvatarUrl
                    }
                    Item {
                        width: 92
                        height: 92
                        anchors.verticalCenter: parent.verticalCenter

                        CountdownRing {
                            objectName: "Timer"
                            anchors.fill: parent
                            fill: view.self.timer
                        }
                        Avatar {
                            objectName: "FriendPicture"
                            anchors.centerIn: parent
                            size: 64
                            avatarUrl: view.self.partnerAvatarUrl
                            userId: view.self.partnerId
                        }
                    }
                }
            }
        }
    }

    // Made only for the first step, which most players never see again: it is costly to make.
    Repeater {
        model: view.self.firstStep ? 1 : 0

        ModeChoice {
            anchors.fill: parent
            modes: view.self.tabs
            onPicked: index => view.self.SelectFirst(index)
        }
    }

    Blocker { objectName: "RaycastBlocker"; visible: view.self.blocked }
}
