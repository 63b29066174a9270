import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// Lifts what it holds above the on-screen keyboard.
Item {
    id: lifter

    // Whether the player is typing in the field that it holds.
    property bool editing: true
    property bool keyboardVisible: InputMethod.visible
    // In pixels.
    property real keyboardHeight: InputMethod.keyboardRectangle.height

    readonly property bool open: visible && keyboardVisible && editing
    readonly property real covered: (keyboardHeight + 10) / Device.pixelsPerUnit
    // Anything lower is a floating keyboard, or the bar of a hardware one.
    readonly property real offset: open && covered >= 0.15 * Device.canvas.height ? covered : 0

    transform: Translate { y: -lifter.offset }
    onOpenChanged: console.info(open ? "Keyboard Opened" : "Keyboard Closed")
}
