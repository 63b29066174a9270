pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store
import Pelmora.Social

// One page of the gift view: the free gift and the packs three to a row; a chosen one is carried
// from its place, now a blank, into the gift box, which is tied and slides away.
Item {
    id: page

    required property MiniProfileGiftPanel panel
    readonly property int offset: panel.hasFreeGift ? 1 : 0
    readonly property int count: offset + panel.tiles.length
    readonly property real cellWidth: Math.floor(list.width / 3)
    readonly property real cellHeight: Math.round(cellWidth * 1.3)
    // Where the blank stands, in the page's coordinates.
    readonly property real blankX: list.x + (panel.blankIndex % 3) * cellWidth - list.contentX
    readonly property real blankY: list.y + Math.floor(panel.blankIndex / 3) * cellHeight
                                   - list.contentY
    // How far the package rises above the middle before it sinks into the box.
    readonly property real above: 90

    clip: true

    Flickable {
        id: list

        objectName: "ListCanvasGroup"
        anchors.fill: parent
        contentHeight: grid.height
        interactive: contentHeight > height && !page.panel.animating
        opacity: page.panel.listAlpha
        visible: page.panel.listShown
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: grid
            width: list.width
            columns: 3

            Repeater {
                model: page.count

                Item {
                    id: cell

                    required property int index
                    readonly property bool free: cell.index < page.offset
                    readonly property bool chosen: page.panel.blankIndex === cell.index

                    width: page.cellWidth
                    height: page.cellHeight
                    visible: !free || page.panel.giftButtonShown || chosen

                    // The blank that keeps the chosen one's place.
                    Rectangle {
                        objectName: "BlankListElement"
                        anchors { fill: parent; margins: 6 }
                        visible: cell.chosen
                        radius: Theme.smallRadius
                        color: "#26000000"
                        border { width: 2; color: Theme.hairline }
                    }
                    Repeater {
                        model: cell.free && !cell.chosen ? 1 : 0

                        MiniProfileFreeGift {
                            width: cell.width
                            height: cell.height
                            panel: page.panel
                        }
                    }
                    Repeater {
                        model: cell.free || cell.chosen ? 0 : 1

                        PackTile {
                            width: cell.width
                            height: cell.height
                            item: page.panel.tiles[cell.index - page.offset]
                            icon: page.panel.currencyIcon
                            enabled: !page.panel.animating
                        }
                    }
                }
            }
        }
    }

    Label {
        objectName: "NoPacks"
        anchors {
            left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
            margins: Theme.margin
        }
        visible: page.panel.listShown && page.panel.tiles.length === 0
                 && !(page.panel.hasFreeGift && page.panel.giftButtonShown)
        wrap: true
        centered: true
        color: Theme.quiet
        text: Tr.text("MiniProfile-Gifts-None")
    }

    GiftBoxArt {
        id: box

        objectName: "BoxCanvasGroup"
        width: 220
        height: 220
        x: (page.width - width) / 2
        y: (page.height - height) / 2 - page.panel.boxY
        visible: page.panel.boxShown
        opacity: page.panel.boxAlpha
        tint: Theme.ruby.top
        backFilledAlpha: page.panel.box.backFilledAlpha
        glowAlpha: page.panel.box.glowAlpha
        lidAlpha: page.panel.box.lidAlpha
        lidY: page.panel.box.lidY
        wrapped: page.panel.box.wrapped
    }

    // The chosen one on its way: from the blank to above the box, then into it.
    Item {
        id: flying

        objectName: "Package"
        parent: page.panel.packageInBox ? box.inside : page
        width: page.cellWidth
        height: page.cellHeight
        visible: page.panel.packageShown
        scale: page.panel.packageScale
        x: page.panel.packageInBox
           ? (box.width - width) / 2
           : (1 - page.panel.packageTravel) * page.blankX
             + page.panel.packageTravel * (page.width - width) / 2
        y: page.panel.packageInBox
           ? (box.height - height) / 2 - (1 - page.panel.packageSink) * (page.above - 20)
           : (1 - page.panel.packageTravel) * page.blankY
             + page.panel.packageTravel * ((page.height - height) / 2 - page.above)

        Repeater {
            model: page.panel.packageShown && !page.panel.package ? 1 : 0

            MiniProfileFreeGift {
                width: flying.width
                height: flying.height
                panel: page.panel
                carried: true
            }
        }
        Repeater {
            model: page.panel.packageShown && page.panel.package ? 1 : 0

            PackTile {
                width: flying.width
                height: flying.height
                item: page.panel.package as PackageElement
                icon: page.panel.currencyIcon
                enabled: false
            }
        }
    }
}
