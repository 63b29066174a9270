pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Room

SectionView {
    id: view

    required property FriendlyLobby self

    panel: self
    title: Tr.text("Friendly-Lobby")

    Column {
        id: top

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: Math.min(parent.width - 2 * Theme.margin, Theme.pageWidth)
        spacing: Theme.gap

        Tabs {
            objectName: "RoomTypeTabs"
            width: parent.width
            model: [{ text: Tr.text("Friendly-Basic"), name: "BasicToggle" },
                    { text: Tr.text("Friendly-Complex"), name: "ComplexToggle" }]
            currentIndex: view.self.CurrentRoomType
            onPicked: index => view.self.SelectPage(index)
        }
        TextField {
            objectName: "SearchInputField"
            width: parent.width
            icon: "icons/quiet/search"
            field: view.self.SearchInputField
        }
    }

    ListView {
        id: list

        objectName: "RoomList"
        anchors { top: top.bottom; topMargin: Theme.gap; bottom: buttons.top; bottomMargin: Theme.gap }
        anchors.horizontalCenter: parent.horizontalCenter
        width: top.width
        clip: true
        spacing: 10
        model: view.self.rooms
        delegate: FriendlyRoomElement {
            required property var modelData

            width: list.width
            room: modelData
            onJoined: view.self.JoinRoom(modelData.roomId)
        }
    }

    ContentState {
        objectName: "NoRoomsObject"
        anchors.fill: list
        loading: view.self.loading
        failed: view.self.failed
        empty: list.count === 0 && !view.self.failed
        emptyIcon: "icons/quiet/friends"
        emptyText: Tr.text("Friendly-No-Rooms")
        onRetry: view.self.Retry()
    }

    Row {
        id: buttons

        anchors { bottom: parent.bottom; bottomMargin: Theme.gap }
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        SlabButton {
            objectName: "QuickPlayButton"
            width: (top.width - Theme.gap) / 2
            tone: Theme.teal
            icon: "icons/play"
            text: Tr.text("Friendly-Quick-Play")
            onClicked: view.self.QuickPlay()
        }
        SlabButton {
            objectName: "CreateRoomButton"
            width: (top.width - Theme.gap) / 2
            icon: "icons/plus"
            text: Tr.text("Friendly-Create-Room")
            onClicked: view.self.CreateRoom()
        }
    }
}
