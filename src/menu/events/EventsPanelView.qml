pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

SectionView {
    id: view

    required property EventsPanel self

    panel: self
    title: Tr.text("Home-Events")

    ListView {
        id: games
        objectName: "MiniGameButtons"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: count > 0 ? 150 : 0
        orientation: ListView.Horizontal
        spacing: Theme.gap
        clip: true
        model: view.self.miniGames
        delegate: MiniGameButton {}
    }

    ListView {
        id: list
        objectName: "ContentHolder"
        anchors { left: parent.left; right: parent.right; top: games.bottom; bottom: parent.bottom
                  topMargin: games.count > 0 ? Theme.margin : 0 }
        spacing: Theme.margin
        clip: true
        model: view.self.listings
        delegate: EventCard {
            width: list.width
        }
    }

    ContentState {
        anchors.fill: parent
        empty: view.self.listings.count === 0 && view.self.miniGames.count === 0
        emptyIcon: "events/badge"
        emptyText: Tr.text("No_Active_Event")
    }
}
