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
        id: list
        objectName: "ContentHolder"
        anchors.fill: parent
        spacing: Theme.margin
        clip: true
        model: view.self.listings
        delegate: EventCard {
            width: list.width
        }
    }

    ContentState {
        anchors.fill: parent
        empty: view.self.listings.count === 0
        emptyIcon: "events/badge"
        emptyText: Tr.text("No_Active_Event")
    }
}
