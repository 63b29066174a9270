pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Economy
import Pelmora.Framework
import Pelmora.Store

MenuPage {
    id: view

    required property StorePanelNew self

    // The bar of categories.
    ListView {
        id: bar

        objectName: "CategoriesScroll"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 4 }
        height: 76
        orientation: ListView.Horizontal
        leftMargin: Theme.margin
        rightMargin: Theme.margin
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: view.self.categories
        currentIndex: view.self.selected
        highlightFollowsCurrentItem: false
        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)

        delegate: Pressable {
            id: button

            required property int index
            required property var modelData
            readonly property bool chosen: index === view.self.selected

            objectName: "Category_" + modelData.art
            width: 84
            height: 72
            onClicked: if (!chosen) view.self.Select(index)

            Slab {
                anchors.fill: parent
                tone: button.chosen ? Theme.brass : Theme.plum
                radius: Theme.smallRadius
                lip: 4
                sunk: button.pressed
            }
            Picture {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                width: 40
                height: 40
                name: button.modelData.icon
            }
            Badge {
                objectName: "Indicator"
                anchors { right: parent.right; top: parent.top; margins: 2 }
                dot: true
                visible: button.modelData.group === 0 && view.self.gifts.ready
            }
            Label {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
                height: 20
                text: Tr.of(button.modelData.names)
                size: Theme.tiny
                centered: true
                color: button.chosen ? "#3d1a0a" : Theme.text
            }
        }
    }

    Label {
        objectName: "CategoryTitleShadow"
        anchors { left: title.left; right: title.right; top: title.top; topMargin: 1 }
        height: title.height
        // It lies under the title, and goes with it.
        visible: title.visible
        text: Tr.of(view.self.titleShadow)
        size: Theme.title
        color: Theme.dim
    }
    Label {
        id: title

        objectName: "CategoryTitle"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: Theme.margin }
        anchors.topMargin: 6
        // A wide window is too short for it; the chosen button names the page.
        visible: !Device.landscape
        height: 30
        text: Tr.of(view.self.title)
        size: Theme.title
        color: Theme.gold
    }

    // The page: headings and rows of tiles, made as they scroll into sight.
    ListView {
        id: page

        objectName: "MainScroll"
        // A wide window keeps the page to a phone's width, so that its rows of three keep their
        // shape; and the page ends above the raised tab of the bar below.
        anchors {
            top: bar.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter
            topMargin: Device.landscape ? 6 : 42; bottomMargin: 14
        }
        width: Math.min(parent.width - 2 * (Theme.margin - 4), Device.landscape ? 560 : 100000)
        clip: true
        model: view.self.rows
        // Rows that scroll out are used again. A row that scrolls in takes a tenth of a frame's
        // time and more, mostly for its pictures, so a page of some sixty items is made ahead
        // whole, over the frames after it opens, and only longer ones recycle as they scroll.
        reuseItems: true
        cacheBuffer: 3000
        bottomMargin: 8
        boundsBehavior: Flickable.DragOverBounds

        readonly property real cell: Math.floor(width / 3)

        Connections {
            target: view.self
            function onToTopChanged() { page.positionViewAtBeginning() }
        }
        onContentYChanged: if (moving || flicking) view.self.Scrolled(
                               1 - visibleArea.yPosition / Math.max(0.001, 1 - visibleArea.heightRatio))

        delegate: Item {
            id: row

            required property StoreRow item

            // A row waiting to be used again stays where it was, drawn by nothing, yet it would
            // still take the taps meant for the rows of the page that replaced it.
            ListView.onPooled: visible = false
            ListView.onReused: visible = true

            width: page.width
            height: item.part ? part.implicitHeight : item.heading.length > 0 ? 40 : page.cell

            StorePart {
                id: part
                width: parent.width
                part: row.item.part
            }

            Label {
                anchors { fill: parent; leftMargin: 4; rightMargin: 4; topMargin: 8 }
                visible: row.item.heading.length > 0
                text: Tr.of(row.item.heading)
                size: Theme.body
                color: Theme.quiet
            }

            // Three cells, which a recycled row keeps and fills anew.
            Row {
                anchors.fill: parent
                visible: row.item.tiles.length > 0

                Repeater {
                    model: 3

                    StoreTile {
                        required property int index
                        width: page.cell
                        height: page.cell
                        item: row.item.tiles[index] ?? view.self.blank
                        visible: item !== view.self.blank
                        onClicked: view.self.Open(item)
                    }
                }
            }
        }

        ContentState {
            anchors.fill: parent
            loading: view.self.loading
            failed: view.self.failed
            empty: page.count === 0
            emptyIcon: "icons/store"
            emptyText: Tr.of(view.self.emptyText)
            failedText: Tr.pick("The store could not be loaded.", "تعذّر تحميل المتجر.")
            onRetry: view.self.Retry()
        }

        ScrollMark { view: page }
    }

    StoreItemDetailView {
        anchors.fill: parent
        detail: view.self.detail
    }
}
