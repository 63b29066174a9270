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

    // On a phone on its side the rooms fill the width in columns, under one row of tabs and search.
    readonly property bool wide: Device.landscape
    pageWidth: wide ? 1000 : Theme.pageWidth
    readonly property int columns: wide ? Math.max(1, Math.floor(top.width / 340)) : 1

    Grid {
        id: top

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: view.wide ? parent.width : Math.min(parent.width - 2 * Theme.margin, Theme.pageWidth)
        columns: view.wide ? 2 : 1
        spacing: Theme.gap

        Tabs {
            objectName: "RoomTypeTabs"
            width: (parent.width - (parent.columns - 1) * parent.spacing) / parent.columns
            model: [{ text: Tr.text("Friendly-Basic"), name: "BasicToggle" },
                    { text: Tr.text("Friendly-Complex"), name: "ComplexToggle" }]
            currentIndex: view.self.CurrentRoomType
            onPicked: index => view.self.SelectPage(index)
        }
        TextField {
            objectName: "SearchInputField"
            width: (parent.width - (parent.columns - 1) * parent.spacing) / parent.columns
            icon: "icons/quiet/search"
            field: view.self.SearchInputField
        }
    }

    GridView {
        id: list

        // Each room stands in the middle of its cell, half the gap inside it on either side.
        readonly property int gap: 10

        objectName: "RoomList"
        anchors { top: top.bottom; topMargin: Theme.gap; bottom: buttons.top; bottomMargin: Theme.gap }
        anchors.horizontalCenter: parent.horizontalCenter
        width: top.width + gap
        clip: true
        cellWidth: width / view.columns
        cellHeight: 84 + gap
        model: view.self.rooms
        delegate: Item {
            id: cell

            required property var modelData

            width: list.cellWidth
            height: list.cellHeight

            FriendlyRoomElement {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - list.gap
                room: cell.modelData
                onJoined: view.self.JoinRoom(cell.modelData.roomId)
            }
        }
    }

    ContentState {
        objectName: "NoRoomsObject"
        anchors.fill: list
        loading: view.self.loading
        failed: view.self.failed
        empty: list.count === 0 && !view.self.failed
        emptyIcon: "icons/quiet/friends"
        // While a code is searched for, that none of the open rooms has it.
        emptyText: Tr.text(view.self.searchText === "" ? "Friendly-No-Rooms" : "Friendly-No-Room-Found")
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
