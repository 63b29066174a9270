import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The bead that a toggle or a slider is moved by.
Picture {
    property bool held: false

    width: 32
    height: 32
    name: enabled ? "widgets/knob" : "widgets/knob_disabled"
    scale: held ? 1.12 : 1
    Behavior on scale { NumberAnimation { duration: Theme.quick } }
}
