pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// The earlier store's tab strip: a banner for each group, in a column on a phone and in two
// columns on a near-square screen.
SectionView {
    id: view

    required property StorePanel self
    // Group, art, English, Arabic; in the order of the section's groups.
    readonly property var groups: [
        [0, "coins", "Coins", "الذهب"], [1, "characters", "Avatars", "الشخصيات"],
        [2, "themes", "Boards", "الطاولات"], [3, "cardbacks", "Cards", "الأوراق"],
        [5, "marbles", "Marbles", "الأحجار"], [4, "gifts", "Gifts", "الهدايا"]
    ]
    readonly property var names: ["CoinsButton", "AvatarsButton", "BoardsButton", "CardsButton",
                                  "GiftsButton", "MarblesButton"]

    panel: self
    title: Tr.pick("Store", "المتجر")
    scrollRect: scroll

    Flickable {
        id: scroll

        objectName: "scrollRect"
        anchors.fill: parent
        clip: true
        contentHeight: (view.self.tablet ? tabletList.height : phoneList.height) + 12

        Connections {
            target: view.self
            function onToTopChanged() { scroll.contentY = 0 }
        }

        Column {
            id: phoneList

            objectName: "PhoneList"
            width: scroll.width
            spacing: 10
            visible: !view.self.tablet

            Repeater {
                model: view.groups

                Banner {
                    required property var modelData
                    width: phoneList.width
                    height: 104
                    entry: modelData
                    place: 0
                }
            }
        }

        Flow {
            id: tabletList

            objectName: "TabletList"
            width: scroll.width
            spacing: 10
            visible: view.self.tablet

            Repeater {
                model: view.groups

                Banner {
                    required property var modelData
                    readonly property bool gifts: modelData[0] === 4
                    width: gifts && view.self.giftsHalfWidth ? tabletList.width / 2 - 25
                                                             : (tabletList.width - 10) / 2
                    height: 150
                    entry: modelData
                    place: 1
                }
            }
        }
    }

    component Banner: Pressable {
        id: banner

        property var entry: []
        property int place: 0

        objectName: view.names[entry[0]] + place
        onClicked: view.self.OpenGroup(entry[0])

        Slab {
            anchors.fill: parent
            tone: banner.entry[0] === 0 ? Theme.brass : Theme.plum
            radius: Theme.radius
            lip: 5
            sunk: banner.pressed
        }
        Picture {
            id: art
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 10 }
            width: Math.min(parent.height - 16, 96)
            height: width
            name: "store/category_" + banner.entry[1]
        }
        Label {
            anchors { left: art.right; right: go.left; verticalCenter: parent.verticalCenter }
            anchors.leftMargin: 12
            height: 34
            text: Tr.pick(banner.entry[2], banner.entry[3])
            size: Theme.title
            color: banner.entry[0] === 0 ? "#3d1a0a" : Theme.text
            shadow: banner.entry[0] === 0 ? "transparent" : Theme.dim
        }
        Picture {
            id: go
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 12 }
            width: 28
            height: 28
            name: Tr.arabic ? "icons/chevron_left" : "icons/chevron_right"
        }
    }
}
