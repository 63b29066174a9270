import QtQuick
import Pelmora.Framework

// What TextField and TextBox share: the hollow, the placeholder, the counter and the warning flash.
Well {
    id: frame

    property InputField field: InputField {}
    property int size: Theme.body
    property bool centered: false
    property bool counted: field.characterLimit > 0
    property bool editing: false
    readonly property string text: field.text
    readonly property color ink: field.warning ? "white" : enabled ? Theme.text : Theme.faint
    readonly property real padding: 14
    // Typed text keeps to the side that its own script starts from, whatever the language. The
    // editors are laid out mirrored in Arabic, which this undoes.
    property int alignment: centered ? Text.AlignHCenter
        : text === "" || Typeface.IsRTL(text) === LayoutMirroring.enabled ? Text.AlignLeft
        : Text.AlignRight
    readonly property real counterWidth: counted ? counter.width + 8 : 0
    // Where an editor's first line begins.
    property real textInset: padding

    signal accepted

    // Passes an editor's text through the field's rules, and shows what they made of it.
    function take(editor: var) {
        if (editor.text !== field.text)
            field.Edit(editor.text)
        show(editor)
    }

    function show(editor: var) {
        if (editor.text === field.text)
            return
        const fromEnd = editor.text.length - editor.cursorPosition
        editor.text = field.text
        editor.cursorPosition = Math.max(0, field.text.length - fromEnd)
    }

    function submit() {
        field.Submit()
        accepted()
    }

    implicitWidth: 260
    implicitHeight: 52
    radius: 14
    color: field.warning ? "red" : Theme.well

    // The gold edge of the field being typed in, over the brass one.
    Rectangle {
        id: edge
        objectName: "FocusEdge"
        anchors.fill: parent
        radius: frame.radius
        color: "transparent"
        border { width: 2; color: Theme.gold; pixelAligned: false }
    }

    FormSelection { selected: frame.editing; outline: edge }

    Label {
        anchors {
            left: parent.left; leftMargin: frame.textInset
            right: parent.right; rightMargin: frame.padding + frame.counterWidth
        }
        height: Math.min(frame.height, 52)
        visible: frame.text === ""
        text: frame.field.placeholder
        size: frame.size
        centered: frame.centered
        color: frame.field.warning ? "white" : Theme.faint
    }

    Label {
        id: counter
        objectName: "CharacterCounter"
        anchors { right: parent.right; rightMargin: frame.padding; bottom: parent.bottom }
        height: frame.height > 60 ? 30 : frame.height
        visible: frame.counted
        text: frame.text.length + "/" + frame.field.characterLimit
        size: Theme.tiny
        direction: Label.LeftToRight
        color: frame.text.length >= frame.field.characterLimit ? Theme.gold : Theme.faint
    }
}
