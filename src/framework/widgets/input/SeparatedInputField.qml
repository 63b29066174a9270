import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A box for an id or a code, which shows it in groups: 123-456-789. The field's text holds no
// separators. Centred and large unless it says otherwise; an icon stands before the text.
FieldFrame {
    id: frame

    property int cutoffLimit: 3
    property string separator: "-"
    property alias icon: picture.name

    function grouped(code: string): string {
        return TextService.Grouped(code, cutoffLimit, separator)
    }

    size: Theme.title
    centered: true
    counted: false
    editing: input.activeFocus
    textInset: icon === "" ? padding : padding + picture.width + 8
    onTextChanged: show(input)
    Component.onCompleted: show(input)

    Picture {
        id: picture
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: 26
        height: 26
    }

    // Takes the keys unseen; the grouped copy stands in for it.
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: frame.textInset; rightMargin: frame.padding }
        opacity: 0
        font: display.font
        horizontalAlignment: frame.alignment
        onTextEdited: frame.take(input)
        onAccepted: frame.submit()
        onVisibleChanged: if (!visible) focus = false
    }

    // Where the grouped copy may stand: beside the icon, and as the editor would place it.
    Item {
        id: box
        anchors { fill: parent; leftMargin: frame.textInset; rightMargin: frame.padding }
    }

    Text {
        id: display

        function offsetOf(position: int): real {
            return metrics.advanceWidth(frame.grouped(frame.text.slice(0, position)))
        }

        objectName: "DisplayText"
        anchors {
            horizontalCenter: frame.centered ? box.horizontalCenter : undefined
            left: frame.alignment === Text.AlignLeft ? box.left : undefined
            right: frame.alignment === Text.AlignRight ? box.right : undefined
            verticalCenter: box.verticalCenter
        }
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
