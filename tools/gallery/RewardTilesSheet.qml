import QtQuick
import Pelmora.Economy
import Pelmora.Framework

SectionFrame {
    id: sheet

    property var tiles: []

    title: Tr.pick("Reward tiles", "بطاقات المكافآت")

    Flow {
        width: parent.width
        spacing: 6

        Repeater {
            model: sheet.tiles

            RewardTile { required property var modelData; tile: modelData }
        }
    }
}
