import QtQuick
import Pelmora.Framework

// Several lines to type in. It grows from `minLines` to `maxLines` with its text, then scrolls.
FieldFrame {
    id: frame

    property int minLines: 3
    property int maxLines: 5
    // For chat: the enter key submits, and only shift with it breaks the line.
    property bool enterSubmits: false
    readonly property real lineHeight: size * 1.25
    readonly property real gutter: (52 - lineHeight) / 2

    implicitHeight: Math.max(2 * gutter + minLines * lineHeight,
                             2 * view.y + Math.min(input.height, maxLines * lineHeight * 1.4))
    editing: input.activeFocus
    onTextChanged: show(input)
    Component.onCompleted: show(input)

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onClicked: input.forceActiveFocus()
    }

    Flickable {
        id: view

        function reveal(caret: rect) {
            contentY = Math.max(0, Math.min(caret.y, Math.max(contentY, caret.bottom - height)))
        }

        anchors {
            left: parent.left; leftMargin: frame.padding
            right: parent.right; rightMargin: frame.padding + frame.counterWidth
        }
        // Arabic lines bring their own room above and below.
        y: frame.gutter - (Typeface.HasArabic(frame.text) ? frame.size * 0.32 : 0)
        height: frame.height - 2 * y
        contentHeight: input.height
        interactive: contentHeight > height + 1
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onHeightChanged: reveal(input.cursorRectangle)

        TextEdit {
            id: input
            width: view.width
            font: Typeface.Of(frame.size, true)
            color: frame.ink
            selectionColor: Theme.violet.bottom
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            horizontalAlignment: frame.alignment
            onTextChanged: frame.take(input)
            onCursorRectangleChanged: view.reveal(cursorRectangle)
            onVisibleChanged: if (!visible) focus = false
            Keys.onReturnPressed: event => {
                event.accepted = frame.enterSubmits && !(event.modifiers & Qt.ShiftModifier)
                if (event.accepted)
                    frame.submit()
            }
        }
    }

    Connections {
        target: frame.field
        function onFocusRequested() { input.forceActiveFocus() }
    }
}
