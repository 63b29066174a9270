pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Framework
import Pelmora.Menu

// A developer's panel for the season pass and the challenge, in English only, as developers read it.
PopupView {
    id: view

    required property SeasonPassTesting self

    objectName: "SeasonPassTesting"
    panel: self
    title: "Season pass tests"

    TextField {
        objectName: "NumberInput"
        width: parent.width
        field: view.self.numberInput
    }
    Repeater {
        model: [{name: "TestMissionsStats", text: "Test missions (number)"},
                {name: "ClearMissionsStats", text: "Clear mission stats"},
                {name: "EditProgress", text: "Set season progress (number)"},
                {name: "MoveDays", text: "Season began (number) days ago"},
                {name: "TestProgress", text: "Set challenge points (number)"}]

        SlabButton {
            required property var modelData
            objectName: modelData.name
            width: parent.width
            compact: true
            text: modelData.text
            onClicked: view.self[modelData.name]()
        }
    }
}
