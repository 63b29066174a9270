import QtQuick
import Pelmora.Framework

// A box for an id or a code, which shows it in groups: 123-456-789. The field's text holds no
// separators.
FieldFrame {
    id: frame

    property int cutoffLimit: 3
    property string separator: "-"

    function grouped(code: string): string {
        return TextService.Grouped(code, cutoffLimit, separator)
    }

    size: Theme.title
    centered: true
    counted: false
    editing: input.activeFocus
    onTextChanged: show(input)
    Component.onCompleted: show(input)

    // Takes the keys unseen; the grouped copy stands in for it.
    TextInput {
        id: input
        anchors.fill: parent
        opacity: 0
        font: display.font
        horizontalAlignment: Text.AlignHCenter
        onTextEdited: frame.take(input)
        onAccepted: frame.submit()
        onVisibleChanged: if (!visible) focus = false
    }

    Text {
        id: display

        function offsetOf(position: int): real {
            return metrics.advanceWidth(frame.grouped(frame.text.slice(0, position)))
        }

        objectName: "DisplayText"
        anchors.centerIn: parent
        text: frame.grouped(frame.text)
        textFormat: Text.PlainText
        font: Typeface.Of(frame.size, true)
        color: frame.ink

        FontMetrics {
            id: metrics
            font: display.font
        }

        // The caret, which a selection widens.
        Rectangle {
            readonly property real selected: display.offsetOf(input.selectionEnd) - x

            z: -1
            x: display.offsetOf(input.selectionStart)
            width: Math.max(2, selected)
            height: display.height
            visible: frame.editing
            color: selected > 0 ? Theme.violet.bottom : Theme.gold
        }
    }

    Connections {
        target: frame.field
        function onFocusRequested() { input.forceActiveFocus() }
    }
}
