import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// One line to type in: `TextField { field: self.nameInput }`.
FieldFrame {
    id: frame

    property alias icon: picture.name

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

    TextInput {
        id: input

        readonly property int kind: frame.field.contentType

        anchors {
            fill: parent
            leftMargin: frame.textInset
            rightMargin: frame.padding + (frame.centered ? 0 : frame.counterWidth)
        }
        clip: true
        // Arabic letters sit high in their line.
        topPadding: Typeface.HasArabic(text) ? frame.size * 0.3 : 0
        font: Typeface.Of(frame.size, true)
        color: frame.ink
        selectionColor: Theme.violet.bottom
        selectByMouse: true
        horizontalAlignment: frame.alignment
        verticalAlignment: TextInput.AlignVCenter
        echoMode: kind === InputField.Password || kind === InputField.Pin ? TextInput.Password
                                                                         : TextInput.Normal
        inputMethodHints: kind === InputField.IntegerNumber || kind === InputField.Pin
                          ? Qt.ImhDigitsOnly : Qt.ImhNone
        onTextEdited: frame.take(input)
        onAccepted: frame.submit()
        onVisibleChanged: if (!visible) focus = false
    }

    Connections {
        target: frame.field
        function onFocusRequested() { input.forceActiveFocus() }
    }
}
