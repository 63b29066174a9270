pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// The exchange: its banner and season, the six balances, and a row for each listing.
MenuPage {
    id: view

    required property ExchangePanel self
    readonly property bool ready: !self.loading && !self.failed

    Flickable {
        id: list

        objectName: "ListingsParent"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        clip: true
        contentHeight: page.height + 12
        boundsBehavior: Flickable.DragOverBounds

        Column {
            id: page

            width: list.width
            spacing: 10

            Item {
                width: parent.width
                height: width * 9 / 16

                Picture {
                    anchors.fill: parent
                    name: "store/exchange_banner"
                }
                Label {
                    objectName: "ExchangeTitle"
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                    anchors.rightMargin: 60
                    height: 30
                    text: Tr.text("Tab-Exchange")
                    size: Theme.title
                    color: Theme.gold
                    shadow: Theme.dim
                }
                IconButton {
                    objectName: "InfoButton"
                    anchors { right: parent.right; top: parent.top; margins: 8 }
                    icon: "icons/info"
                    onClicked: view.self.ShowInfo()
                }
                Tag {
                    objectName: "Timer"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    anchors.bottomMargin: 10
                    visible: view.ready && view.self.active && view.self.timer.text !== ""
                    tone: Theme.ruby
                    text: Tr.format(Tr.pick("Ends in {0}", "يتبقى {0}"),
                                    Tr.ltr(view.self.timer.text))
                }
            }

            // The balances, two rows of three.
            Grid {
                objectName: "Balances"
                width: parent.width
                columns: 3
                spacing: 8
                visible: view.ready

                Repeater {
                    model: [
                        ["shards/battlegrounds", view.self.shardsBoardAmount, "ShardsBoardAmount"],
                        ["shards/cardbacks", view.self.shardsCardAmount, "ShardsCardAmount"],
                        ["shards/characters", view.self.shardsAvatarAmount, "ShardsAvatarAmount"],
                        ["shards/gifts", view.self.shardsGiftAmount, "ShardsGiftAmount"],
                        ["shards/marbles", view.self.shardsMarbleAmount, "ShardsMarbleAmount"],
                        ["shards/frames", view.self.shardsFrameAmount, "ShardsFrameAmount"]
                    ]

                    Item {
                        id: chip

                        required property var modelData

                        width: (parent.width - 16) / 3
                        height: 40

                        Well { anchors.fill: parent; radius: height / 2 }
                        Picture {
                            id: crystal
                            anchors { verticalCenter: parent.verticalCenter; left: parent.left }
                            anchors.leftMargin: 4
                            width: 34
                            height: 34
                            name: chip.modelData[0]
                        }
                        Label {
                            objectName: chip.modelData[2]
                            anchors { left: crystal.right; right: parent.right; margins: 6 }
                            anchors.verticalCenter: parent.verticalCenter
                            height: 24
                            text: chip.modelData[1].text
                            direction: Label.LeftToRight
                            centered: true
                        }
                    }
                }
            }

            SlabButton {
                objectName: "BuyShardsButton"
                width: parent.width
                compact: true
                visible: view.ready
                tone: Theme.teal
                icon: "shards/any"
                text: Tr.pick("Get more shards", "احصل على مزيد من القطع")
                onClicked: view.self.BuyShards()
            }

            Repeater {
                model: view.ready && view.self.active ? view.self.listings : null

                ExchangeRow {
                    required property ExchangeListingUI item
                    width: page.width
                    row: item
                }
            }
        }

        ScrollMark { view: list }
    }

    // No season: the sign of the next one.
    Column {
        objectName: "SoonHolder"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        anchors.bottomMargin: Math.max(12, parent.height * 0.08)
        width: parent.width - 2 * Theme.margin
        spacing: 6
        visible: view.ready && !view.self.active

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(150, view.height * 0.22)
            height: width * 9 / 8
            name: "store/exchange_soon"
        }
        Label {
            width: parent.width
            height: 30
            text: Tr.text("Coming-Soon")
            size: Theme.title
            centered: true
            color: Theme.gold
            shadow: Theme.dim
        }
        Label {
            width: parent.width
            text: Tr.pick("A new exchange season opens soon. Keep your shards until then.",
                          "يفتح موسم تجميع جديد قريبًا. احتفظ بقطعك حتى ذلك الحين.")
            wrap: true
            centered: true
            color: Theme.quiet
        }
    }

    ContentState {
        anchors { fill: parent; topMargin: parent.height * 0.3 }
        loading: view.self.loading
        failed: view.self.failed
        failedText: Tr.pick("The exchange could not be loaded.", "تعذّر تحميل التجميع.")
        onRetry: view.self.Retry()
    }
}
