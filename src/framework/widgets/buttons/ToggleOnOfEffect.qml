import QtQuick
import Pelmora.Framework

// Shows one item while a toggle is on, and another while it is off.
Item {
    id: effect

    // A Toggle or a CheckBox.
    required property var toggle
    property Item whileOn
    property Item whileOff

    visible: false

    Binding { target: effect.whileOn; property: "visible"; value: effect.toggle.checked }
    Binding { target: effect.whileOff; property: "visible"; value: !effect.toggle.checked }
}
