import QtQuick
import Pelmora.Framework

// Colours `target` by the state of a toggle.
Binding {
    // A Toggle or a CheckBox.
    required property var toggle
    property color checkedColor: "white"
    property color uncheckedColor: "white"

    property: "color"
    value: toggle.checked ? checkedColor : uncheckedColor
}
