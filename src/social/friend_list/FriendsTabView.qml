pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// The player's friends, the requests that wait and the search by id, one page at a time.
SectionView {
    id: view

    required property FriendsTab self
    readonly property FriendListSection friends: self.friends
    readonly property FriendSearch search: self.search

    panel: self
    title: Tr.text("Friends-Title")

    Column {
        anchors.fill: parent
        spacing: Theme.gap

        Item {
            width: parent.width
            height: 40

            Picture {
                id: friendsIcon
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: 32
                height: 32
                name: "icons/friends"
            }
            Label {
                anchors { left: friendsIcon.right; leftMargin: 8; right: count.left; verticalCenter: parent.verticalCenter }
                text: Tr.text("Friends-Count-Caption")
                color: Theme.quiet
            }
            Tag {
                id: count
                objectName: "FriendsCount"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                tone: Theme.brass
                direction: Label.LeftToRight
                text: view.self.FriendsCount
            }
        }

        Tabs {
            objectName: "FriendsTabs"
            width: parent.width
            tone: Theme.violet
            currentIndex: view.self.currentTab
            model: [
                { text: Tr.text("Friends-Tab-Friends"), name: "FriendsListTab" },
                { text: Tr.text("Friends-Tab-Requests"), name: "FriendRequestsTab",
                  count: view.self.requests.rows.count },
                { text: Tr.text("Friends-Tab-Search"), name: "FindFriendsTab" }
            ]
            onPicked: index => view.self.SwitchTabs(index)
        }

        Item {
            id: pages
            width: parent.width
            height: parent.height - y

            // The friends, online ones first.
            Item {
                objectName: "FriendsPage"
                anchors.fill: parent
                visible: view.self.friendsPage.active && view.self.currentTab === FriendsTab.Friends
                opacity: view.self.friendsPage.alpha

                Row {
                    id: counts
                    width: parent.width
                    height: visible ? 30 : 0
                    visible: !(view.friends?.NoFriends ?? true) && (view.friends?.rows.count ?? 0) > 0
                    spacing: Theme.margin

                    Label {
                        objectName: "OnlineFriendsCount"
                        width: (parent.width - Theme.margin) / 2
                        size: Theme.small
                        color: Theme.good
                        text: Tr.format(Tr.text("Friends-Online-Count"), view.friends?.onlineCount ?? 0)
                    }
                    Label {
                        objectName: "OfflineFriendsCount"
                        width: (parent.width - Theme.margin) / 2
                        size: Theme.small
                        color: Theme.quiet
                        text: Tr.format(Tr.text("Friends-Offline-Count"), view.friends?.offlineCount ?? 0)
                    }
                }

                ContentList {
                    objectName: "FriendList"
                    anchors { top: counts.bottom; topMargin: counts.visible ? 6 : 0; left: parent.left; right: parent.right; bottom: parent.bottom }
                    reuseItems: true
                    loading: (view.friends?.loading ?? true) && !view.friends?.failed
                    failed: (view.friends?.failed ?? false) && (view.friends?.rows.count ?? 0) === 0
                    emptyIcon: "friends/no_friends"
                    emptyText: Tr.text("Friends-Empty")
                    failedText: Tr.text("Friends-Failed")
                    model: view.friends?.rows ?? null
                    onRetry: view.friends.FetchFriendList()

                    delegate: FriendRow {
                        required property FriendElement item
                        element: item
                        width: ListView.view.width
                    }
                }
            }

            // The requests that wait for an answer.
            ContentList {
                objectName: "RequestsPage"
                anchors.fill: parent
                visible: view.self.requestsPage.active && view.self.currentTab === FriendsTab.Requests
                opacity: view.self.requestsPage.alpha
                reuseItems: true
                emptyIcon: "friends/no_requests"
                emptyText: Tr.text("Friends-No-Requests")
                model: view.self.requests.rows

                delegate: FriendRow {
                    required property FriendElement item
                    element: item
                    width: ListView.view.width
                }
            }

            // A player found by their id.
            Column {
                objectName: "SearchPage"
                anchors.fill: parent
                visible: view.self.searchPage.active && view.self.currentTab === FriendsTab.Search
                opacity: view.self.searchPage.alpha
                spacing: Theme.gap

                Panel {
                    width: parent.width
                    height: 64
                    radius: Theme.smallRadius

                    Label {
                        objectName: "PlayerId"
                        anchors { left: parent.left; leftMargin: Theme.margin; right: share.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        text: view.search.PlayerId
                        color: Theme.gold
                    }
                    IconButton {
                        id: share
                        objectName: "SharePlayerId"
                        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                        icon: "icons/share"
                        tone: Theme.teal
                        onClicked: view.search.SharePlayerId()
                    }
                }

                Label {
                    width: parent.width
                    text: Tr.text("Friends-Search-Hint")
                    size: Theme.small
                    color: Theme.quiet
                    wrap: true
                }

                Item {
                    width: parent.width
                    height: Theme.buttonHeight

                    SeparatedInputField {
                        objectName: "SearchInputField"
                        anchors { left: parent.left; right: searchButton.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        size: Theme.body
                        centered: false
                        icon: "icons/search"
                        field: view.search.SearchInputField
                    }
                    SlabButton {
                        id: searchButton
                        objectName: "SearchButton"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        compact: true
                        tone: Theme.brass
                        text: Tr.text("Friends-Search-Button")
                        onClicked: view.search.SearchButton()
                    }
                }

                Spinner {
                    objectName: "SearchLoading"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: view.search.Loading
                }

                FriendRow {
                    objectName: "ResultElement"
                    width: parent.width
                    visible: view.search.ResultShown
                    element: view.search.ResultElement
                }

                Column {
                    objectName: "NotFoundText"
                    width: parent.width
                    visible: view.search.NotFoundText
                    spacing: 6

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 120
                        height: 120
                        name: "friends/not_found"
                    }
                    Label {
                        width: parent.width
                        centered: true
                        wrap: true
                        color: Theme.quiet
                        text: Tr.text("Friends-Not-Found")
                    }
                }
            }
        }
    }
}
