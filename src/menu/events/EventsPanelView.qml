pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu
import Pelmora.Minigames

SectionView {
    id: view

    required property EventsPanel self

    panel: self
    title: Tr.text("Home-Events")

    ListView {
        id: list
        objectName: "ContentHolder"
        anchors.fill: parent
        spacing: Theme.margin
        clip: true
        model: view.self.listings
        header: Item {
            width: list.width
            height: games.count > 0 ? 150 + Theme.margin : 0
            ListView {
                id: games
                objectName: "MiniGameButtons"
                width: parent.width
                height: 150
                orientation: ListView.Horizontal
                spacing: Theme.gap
                model: view.self.miniGames
                delegate: MiniGameButton {}
            }
        }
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
