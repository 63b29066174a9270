import QtQuick
import Pelmora.Framework

// A text box that is either one line or several. Only a box of several lines follows the direction
// of its text; a single line keeps to the left.
Item {
    id: box

    property InputField field: InputField {}
    property bool multiLine: false
    property bool characterCounter: true
    // A box of several lines starts as one and grows with its text, up to the limit.
    property bool expandInputField: false
    property int expandLineLimit: 4

    readonly property bool editing: line.editing || lines.editing
    readonly property bool counted: characterCounter && field.characterLimit > 0
    readonly property bool rightToLeft: multiLine && Typeface.IsRTL(field.text)
    // A mirrored layout swaps the sides once more.
    readonly property int alignment: rightToLeft === LayoutMirroring.enabled ? Text.AlignLeft
                                                                             : Text.AlignRight

    signal accepted

    implicitWidth: line.implicitWidth
    implicitHeight: multiLine ? lines.implicitHeight : line.implicitHeight

    // For the editor that is not in use, which must not answer a request for the focus.
    InputField { id: idle }

    TextField {
        id: line
        anchors.fill: parent
        visible: !box.multiLine
        field: box.multiLine ? idle : box.field
        counted: box.counted
        alignment: box.alignment
        onAccepted: box.accepted()
    }

    TextBox {
        id: lines
        anchors.fill: parent
        visible: box.multiLine
        field: box.multiLine ? box.field : idle
        counted: box.counted
        alignment: box.alignment
        minLines: box.expandInputField ? 1 : box.expandLineLimit
        maxLines: box.expandLineLimit
        onAccepted: box.accepted()
    }
}
