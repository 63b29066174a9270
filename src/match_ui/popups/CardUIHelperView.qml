pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

Mirrored {
    id: view

    required property CardUIHelper self

    GraphicItem {
        objectName: "CardOptions"
        anchors.centerIn: parent
        width: row.width + 2 * Theme.margin
        height: row.height + 2 * Theme.margin
        graphic: view.self.panel

        Panel { anchors.fill: parent; selected: true }
        Blocker {}
        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.gap

            Picture { width: 66; height: 94; name: view.self.cardImage }
            Repeater {
                model: view.self.buttons.length

                SlabButton {
                    required property int index

                    objectName: "CardOption" + index
                    y: 19
                    width: 60
                    enabled: view.self.buttons[index]
                    text: index + 1
                    onClicked: view.self.Choose(index)
                }
            }
        }
    }
}
