import QtQuick
import Pelmora.Framework

SectionFrame {
    title: Tr.pick("Typing", "الكتابة")

    Column {
        anchors.fill: parent
        spacing: Theme.margin

        ArabicInputField {
            objectName: "NameInput"
            width: parent.width
            field { placeholder: Tr.pick("Your name", "اسمك"); characterLimit: 20 }
        }

        ArabicInputField {
            width: parent.width
            field { text: Tr.pick("<b>Sami</b>", "سامي <b>"); characterLimit: 20 }
        }

        ArabicInputField {
            width: parent.width
            multiLine: true
            field { text: "أحب اللعب مع الأصدقاء كل مساء في المجلس"; characterLimit: 120 }
        }

        ArabicInputField {
            width: parent.width
            multiLine: true
            objectName: "NoteInput"
            expandInputField: true
            field.text: "Anyone up for a match? I need a partner who can count to seven, مرحبا"
        }

        SeparatedInputField {
            id: code
            objectName: "RoomCode"
            width: parent.width
            field { characterLimit: 9; contentType: InputField.IntegerNumber }

            Rectangle {
                id: glow
                anchors { fill: parent; margins: -4 }
                radius: code.radius + 4
                color: "transparent"
                border { width: 3; color: Theme.hairline }
            }

            FormSelection { selected: code.editing; outline: glow }
        }
    }

    KeyboardHideInput {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.margins: Theme.margin
        height: bar.height
        keyboardVisible: true
        keyboardHeight: 300

        TextField {
            id: bar
            width: parent.width
            field.placeholder: Tr.pick("Above the keyboard", "فوق لوحة المفاتيح")
        }
    }
}
