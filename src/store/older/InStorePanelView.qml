pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store
import Pelmora.Economy

// The earlier store section: a bar of six groups that folds away, the page of the chosen one,
// and the rental panel that rises from the bottom.
SectionView {
    id: view

    required property InStorePanel self
    readonly property var groups: [
        ["coins", "Coins", "الذهب"], ["characters", "Avatars", "الشخصيات"],
        ["themes", "Boards", "الطاولات"], ["cardbacks", "Cards", "الأوراق"],
        ["gifts", "Gifts", "الهدايا"], ["marbles", "Marbles", "الأحجار"]
    ]

    panel: self
    title: Tr.pick("Store", "المتجر")

    Item {
        anchors.fill: parent

        // The group bar.
        Item {
            id: bar

            objectName: "ExpandablePanel"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: view.self.barHeight
            clip: true

            Panel { anchors.fill: parent }

            Label {
                anchors { left: parent.left; right: expand.left; top: parent.top; margins: 10 }
                height: 30
                text: Tr.pick(view.groups[view.self.group][1], view.groups[view.self.group][2])
                color: Theme.gold
                shadow: Theme.dim
            }
            IconButton {
                id: expand

                objectName: "ExpandButton"
                anchors { right: parent.right; top: parent.top; margins: 3 }
                size: 44
                icon: "icons/chevron_down"
                rotation: view.self.expandIconRotation
                onClicked: view.self.PressExpand()
            }

            Grid {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
                anchors.topMargin: 52
                columns: 3
                spacing: 8

                Repeater {
                    model: view.groups

                    Pressable {
                        id: toggle

                        required property int index
                        required property var modelData
                        readonly property bool on: view.self.group === index

                        objectName: ["CoinsToggle", "AvatarsToggle", "BoardsToggle", "CardsToggle",
                                     "GiftsToggle", "MarblesToggle"][index]
                        width: (bar.width - 36) / 3
                        height: 104
                        onClicked: if (!on) view.self.Toggle(index)

                        Slab {
                            anchors.fill: parent
                            tone: toggle.on ? Theme.brass : Theme.plum
                            radius: Theme.smallRadius
                            lip: 4
                            sunk: toggle.pressed
                        }
                        Picture {
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                            anchors.topMargin: 8
                            width: 58
                            height: 58
                            name: "store/category_" + toggle.modelData[0]
                        }
                        Label {
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                            anchors.margins: 6
                            height: 24
                            text: Tr.pick(toggle.modelData[1], toggle.modelData[2])
                            size: Theme.small
                            centered: true
                            color: toggle.on ? "#3d1a0a" : Theme.text
                        }
                    }
                }
            }
        }

        Flickable {
            id: page

            objectName: "MainScroll"
            anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
            anchors.topMargin: 8
            anchors.bottomMargin: view.self.scrollBottom
            clip: true
            contentHeight: content.height + 12
            boundsBehavior: Flickable.DragOverBounds

            readonly property real cell: Math.floor(width / 3)

            Connections {
                target: view.self
                function onToTopChanged() { page.contentY = 0 }
                function onRevealChanged() { reveal.restart() }
            }

            Column {
                id: content

                width: page.width
                spacing: 8

                Grid {
                    id: grid

                    objectName: "GridList"
                    columns: 3
                    visible: view.self.gridShown

                    NumberAnimation on opacity {
                        id: reveal
                        from: 0; to: 1; duration: 300; easing.type: Easing.OutQuad
                    }

                    Repeater {
                        model: view.self.gridList

                        Item {
                            id: cell

                            required property StoreGridItem item

                            width: page.cell
                            height: page.cell

                            StoreTile {
                                anchors.fill: parent
                                item: cell.item
                                onClicked: view.self.Open(cell.item)
                            }
                        }
                    }
                }

                Repeater {
                    model: view.self.gridShown ? null : view.self.verticalList

                    InStoreCoinRow {
                        required property InStoreCoinPack item
                        width: content.width
                        pack: item
                    }
                }
            }

            ContentState {
                width: page.width
                height: page.height
                failed: view.self.failed
                empty: !view.self.failed && (view.self.gridShown ? view.self.gridList.count === 0
                                                                 : view.self.verticalList.count === 0)
                emptyIcon: "icons/store"
                failedText: Tr.pick("The store could not be loaded.", "تعذّر تحميل المتجر.")
                onRetry: view.self.Retry()
            }

            ScrollMark { view: page }
        }

        InStoreRentPanel {
            anchors { left: parent.left; right: parent.right }
            height: 200
            y: parent.height - height - view.self.bottomY
            visible: view.self.bottomActive
            self: view.self
        }
    }
}
