pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework

SectionView {
    id: sheet

    title: Tr.pick("Lists", "القوائم")

    Column {
        anchors.fill: parent
        spacing: Theme.gap

        ContentList {
            width: parent.width
            height: 232
            model: [Tr.pick("Huda", "هدى"), "Abdulrahman bin Khalid ".repeat(3),
                "عبدالرحمن بن خالد ".repeat(4), "Omar"]
            delegate: ListRow {
                required property int index
                required property string modelData

                width: ListView.view.width
                icon: "avatars/" + index
                text: modelData
                direction: Label.Content
                detail: Tr.pick("Level 12", "المستوى 12")
                selected: index === 0
                SlabButton { compact: true; text: Tr.pick("Invite", "دعوة"); tone: Theme.teal }
            }
        }

        ContentGrid {
            id: grid
            width: parent.width
            height: cellHeight
            columns: 4
            model: ["coins_1", "coins_3", "gems_2", "voice_tickets"]
            delegate: Item {
                id: cell

                required property string modelData

                width: grid.cellWidth
                height: grid.cellHeight

                Panel {
                    anchors { fill: parent; margins: 4 }
                    Picture {
                        anchors { fill: parent; margins: 8 }
                        name: "currency/" + cell.modelData
                    }
                }
            }
        }

        ContentList { width: parent.width; height: 80; loading: true }
        ContentList { width: parent.width; height: 200 }
        ContentGrid { width: parent.width; height: 250; failed: true }
    }
}
