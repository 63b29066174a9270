import QtQuick
import Pelmora.Framework

SectionView {
    id: view

    required property LevelTwoPanel self

    panel: self
    title: "Section"

    ScrollColumn {
        anchors.fill: parent

        Slider { id: slider; objectName: "Slider"; step: 0.25; onMoved: to => value = to }
        Toggle { id: toggle; objectName: "Toggle"; onToggled: on => checked = on }
        Tabs { id: tabs; model: ["a", "b", "c"]; onPicked: index => currentIndex = index }
        TextBox { objectName: "Box"; minLines: 1; field.characterLimit: 80 }
        Label {
            objectName: "Values"
            text: [slider.value, toggle.checked, tabs.currentIndex].join()
        }
    }
}
