pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

MenuPage {
    id: view

    required property GuildsManager self

    // The browse page, for a player without a guild.
    Item {
        id: browseHolder
        objectName: "browseHolder"
        anchors.fill: parent
        visible: !view.self.inGuild && !view.self.waiting && !view.self.failed

        ViewSlot {
            anchors { fill: parent; margins: Theme.margin }
            screen: view.self.browsePage
            visible: view.self.browsePage !== null
        }
        // Until the browser comes: what guilds are, and the way to found one.
        Column {
            objectName: "GuildsWelcome"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, Theme.popupWidth)
            spacing: Theme.gap
            visible: view.self.browsePage === null

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 300)
                height: width * 0.75
                name: "guilds/welcome"
            }
            Label {
                width: parent.width
                centered: true
                size: Theme.title
                color: Theme.gold
                shadow: Theme.shadow
                text: Tr.text("Guilds-Welcome-Title")
            }
            Label {
                width: parent.width
                centered: true
                wrap: true
                color: Theme.quiet
                text: Tr.text("Guilds-Welcome-Text")
            }
            SlabButton {
                objectName: "createButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 260)
                visible: view.self.canCreate
                text: Tr.text("Guilds-Create")
                onClicked: view.self.Create()
            }
        }
    }

    Spinner {
        objectName: "GuildWaiting"
        anchors.centerIn: parent
        visible: view.self.waiting
    }
    ContentState {
        objectName: "GuildFailed"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  margins: Theme.margin }
        height: 200
        visible: view.self.failed
        failed: true
        onRetry: view.self.Retry()
    }

    // The player's own guild.
    Item {
        id: myGuildHolder
        objectName: "myGuildHolder"
        anchors.fill: parent
        visible: view.self.inGuild

        // On a phone on its side the header, its buttons and the tabs stand in a column beside
        // the chat or the missions, which would otherwise be left no height at all.
        readonly property bool wide: width > height * 1.4

        Panel {
            id: header
            objectName: "GuildHeader"
            anchors { top: parent.top; left: parent.left; margins: Theme.margin }
            width: myGuildHolder.wide ? Math.min(380, parent.width * 0.4) : parent.width - 2 * Theme.margin
            height: Math.max(heading.height, emblem.height) + 2 * Theme.gap

            GuildAvatar {
                id: emblem
                objectName: "profilePictureManager"
                anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                size: 76
                avatarUrl: view.self.avatarUrl
                guildId: view.self.guildId
                level: view.self.level
            }
            Column {
                id: heading
                anchors { left: emblem.right; right: parent.right; margins: Theme.gap
                          verticalCenter: parent.verticalCenter }
                spacing: 4

                Label {
                    objectName: "nameText"
                    width: parent.width
                    size: Theme.title
                    direction: Label.Content
                    color: Theme.gold
                    shadow: Theme.shadow
                    text: view.self.name
                }
                Label {
                    objectName: "Id"
                    width: parent.width
                    size: Theme.small
                    color: Theme.quiet
                    direction: Label.Content
                    text: view.self.shownId
                }
                Label {
                    objectName: "descriptionText"
                    width: parent.width
                    size: Theme.small
                    wrap: true
                    maxLines: 3
                    direction: Label.Content
                    visible: view.self.description !== ""
                    text: view.self.description
                }
                Row {
                    width: parent.width
                    spacing: Theme.gap

                    Picture {
                        objectName: "badgeImage"
                        width: 44
                        height: 22
                        anchors.verticalCenter: parent.verticalCenter
                        name: view.self.badge

                        Label {
                            objectName: "levelText"
                            anchors.fill: parent
                            centered: true
                            size: Theme.tiny
                            shadow: "#80000000"
                            text: view.self.level
                        }
                    }
                    ProgressBar {
                        objectName: "expSlider"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 44 - Theme.gap
                        value: view.self.progress
                        tone: Theme.brass
                    }
                }
            }
        }

        // The leader's buttons, and the member's.
        Row {
            id: buttons
            objectName: view.self.leader ? "leaderButtonsHolder" : "memberButtonsHolder"
            anchors { top: header.bottom; topMargin: Theme.gap; horizontalCenter: header.horizontalCenter }
            spacing: Theme.gap

            SlabButton {
                objectName: "playersButton"
                compact: true
                icon: "icons/friends"
                tone: Theme.violet
                visible: view.self.canMembers
                text: view.self.members
                onClicked: view.self.Members()
            }
            SlabButton {
                objectName: "shareButton"
                compact: true
                icon: "icons/share"
                tone: Theme.teal
                visible: view.self.leader && view.self.canInvite
                text: Tr.text("Guilds-Invite")
                onClicked: view.self.Share()
            }
            SlabButton {
                objectName: "updateDataButton"
                compact: true
                icon: "icons/edit"
                tone: Theme.plum
                visible: view.self.leader && view.self.canUpdate
                text: Tr.text("Guilds-Edit")
                onClicked: view.self.UpdateData()
            }
            IconButton {
                id: settings
                objectName: "settingsButton"
                icon: "icons/settings"
                visible: view.self.canSettings
                dot: view.self.requestsIndicator
                onClicked: view.self.Settings(settings.mapToItem(null, 0, 0, settings.width, settings.height))
            }
            Tag {
                objectName: "membersCount"
                anchors.verticalCenter: parent.verticalCenter
                visible: !view.self.canMembers
                tone: Theme.violet
                text: view.self.members
            }
        }

        Tabs {
            id: tabs
            objectName: "togglesParent"
            anchors {
                top: buttons.bottom
                left: parent.left
                right: myGuildHolder.wide ? header.right : parent.right
                margins: Theme.margin
            }
            model: [{text: Tr.text("Guilds-Chat"), name: "chatToggle"},
                    {text: Tr.text("Guilds-Missions"), name: "missionsToggle"}]
            currentIndex: view.self.tab
            onPicked: index => view.self.PickTab(index)
        }

        Item {
            id: pages
            // Inside the page's margins, as the tabs are; the line to write sits above the bar.
            anchors { top: myGuildHolder.wide ? parent.top : tabs.bottom; bottom: parent.bottom
                      left: myGuildHolder.wide ? header.right : tabs.left
                      right: myGuildHolder.wide ? parent.right : tabs.right
                      topMargin: myGuildHolder.wide ? Theme.margin : Theme.gap; bottomMargin: Theme.gap
                      leftMargin: myGuildHolder.wide ? Theme.margin : 0
                      rightMargin: myGuildHolder.wide ? Theme.margin : 0 }

            Item {
                objectName: "chatHolder"
                anchors.fill: parent
                visible: view.self.tab === 0

                ViewSlot {
                    anchors.fill: parent
                    screen: view.self.chatPage
                    visible: view.self.chatPage !== null
                }
                // Until the guild chat comes: the message that its leader pinned.
                Column {
                    anchors.fill: parent
                    spacing: Theme.gap
                    visible: view.self.chatPage === null

                    Panel {
                        objectName: "PagePinnedMessage"
                        width: parent.width
                        height: pinnedColumn.height + 2 * Theme.gap
                        visible: view.self.pinned
                        selected: true

                        Column {
                            id: pinnedColumn
                            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                            Label {
                                objectName: "PagePinnedName"
                                width: parent.width
                                size: Theme.small
                                color: Theme.gold
                                direction: Label.Content
                                text: view.self.pinnedName
                            }
                            Label {
                                objectName: "PagePinnedText"
                                width: parent.width
                                wrap: true
                                maxLines: 4
                                direction: Label.Content
                                text: view.self.pinnedText
                            }
                        }
                    }
                    ContentState {
                        width: parent.width
                        height: 160
                        empty: !view.self.pinned
                        emptyText: Tr.text("Guilds-Chat-Empty")
                    }
                }
            }
            Item {
                objectName: "missionsHolder"
                anchors.fill: parent
                visible: view.self.tab === 1

                ViewSlot {
                    anchors.fill: parent
                    screen: view.self.missionsPage
                    visible: view.self.missionsPage !== null
                }
                ContentState {
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    height: 160
                    visible: view.self.missionsPage === null
                    empty: true
                    emptyText: Tr.text("Guilds-Missions-Empty")
                }
            }
        }
    }
}
