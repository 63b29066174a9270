pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// The store's bundle cards under their heading, in one row scrolled sideways when they are more
// than fit.
Item {
    id: view

    required property BundleShelf card

    implicitHeight: heading.y + heading.height + cards.height

    Label {
        id: heading
        anchors { left: parent.left; right: parent.right; leftMargin: 4; rightMargin: 4 }
        y: 8
        height: 32
        text: Tr.pick("Bundles", "الحزم")
        size: Theme.body
        color: Theme.quiet
    }

    ListView {
        id: cards

        objectName: "BundlesList"
        anchors { left: parent.left; right: parent.right; top: heading.bottom }
        height: view.card.cardHeight
        orientation: ListView.Horizontal
        spacing: 10
        leftMargin: 4
        rightMargin: 4
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: view.card.cards

        delegate: BundleCard {
            required property BundlePackageElement item
            width: Math.max(180, Math.min(220, (cards.width - 28) / 2.2))
            height: cards.height - 8
            y: 4
            card: item
        }
    }
}
