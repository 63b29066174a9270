import QtQuick
import Pelmora.Framework

SectionFrame {
    id: sheet

    title: Tr.pick("Buttons", "الأزرار")
    actions: IconButton { icon: "icons/mail"; count: 3 }

    ScrollColumn {
        anchors.fill: parent
        spacing: 16

        ButtonRow {
            id: first
            SlabButton { width: first.share; text: Tr.pick("Play", "العب") }
            SlabButton { width: first.share; text: Tr.pick("Leave", "مغادرة"); tone: Theme.ruby }
            SlabButton { width: first.share; text: Tr.pick("Later", "لاحقًا"); tone: Theme.plum }
        }

        ButtonRow {
            id: second
            SlabButton { width: second.share; text: "2,500"; icon: "icons/coin"; tone: Theme.green }
            SlabButton { width: second.share; text: Tr.pick("Invite", "دعوة"); tone: Theme.teal }
            SlabButton { width: second.share; text: "40"; icon: "icons/gem"; tone: Theme.violet }
        }

        ButtonRow {
            id: third
            SlabButton { width: third.share; text: Tr.pick("Pressed", "مضغوط"); pressed: true }
            SlabButton { width: third.share; text: Tr.pick("Locked", "مقفل"); enabled: false }
            SlabButton { width: third.share; busy: true }
        }

        ButtonRow {
            SlabButton { compact: true; text: Tr.pick("Claim", "استلام"); tone: Theme.green }
            IconButton { icon: "icons/menu" }
            IconButton { icon: "icons/gift"; dot: true }
            IconButton { icon: "icons/light/send"; tone: Theme.teal; directional: true }
            IconButton { icon: "icons/chat"; count: 120 }
            IconButton { icon: "icons/mic"; enabled: false }
            IconButton { icon: "icons/more"; bare: true }
        }

        Divider { width: parent.width; text: Tr.pick("Tiles", "البطاقات") }

        ButtonRow {
            id: large
            Tile {
                width: large.share; height: 156
                text: Tr.pick("Quick Mode", "لعبة سريعة"); icon: "icons/bolt"; tone: Theme.teal
            }
            Tile {
                width: large.share; height: 156
                text: Tr.pick("Friendly", "ودية"); icon: "icons/friends"; tone: Theme.violet
            }
        }

        ButtonRow {
            id: lesser
            Tile { width: lesser.share; text: Tr.pick("Events", "الدوريات"); icon: "icons/trophy" }
            Tile {
                width: lesser.share
                text: Tr.pick("Challenges", "التحديات"); icon: "icons/shield"; count: 2
            }
            Tile {
                width: lesser.share
                text: Tr.pick("Offers", "العروض"); icon: "icons/gift"; enabled: false
            }
        }

        Divider { width: parent.width }

        Row {
            spacing: 14
            Tag { text: Tr.pick("New", "جديد") }
            Tag { text: Tr.ltr("-30%"); tone: Theme.brass }
            Amount { text: "12.5k" }
            Amount { icon: "icons/gem"; text: "240" }
            Amount { icon: "icons/clock"; text: "02:14:09"; color: Theme.quiet }
        }

        Panel {
            width: parent.width
            height: texts.height + 28

            Column {
                id: texts
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
                spacing: 4

                Label { width: parent.width; text: Tr.pick("Hello!", "أهلًا!"); size: Theme.huge }
                Label {
                    width: parent.width
                    markup: true
                    wrap: true
                    text: Tr.pick("Win <color=#ffd977>500</color> <sprite name=coin> a match 🎉",
                                  "اربح <color=#ffd977>500</color> <sprite name=coin> في كل مباراة 🎉")
                }
                Label {
                    width: parent.width
                    text: Tr.pick("<b>Abdulrahman</b> ", "<b>عبدالرحمن</b> ").repeat(6)
                    color: Theme.quiet
                }
            }
        }
    }
}
