import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

// A chat message under its sender's name: one's own on the far side, the others' on the near one.
Item {
    id: row

    required property InGameChatElement item
    readonly property real widest: width * 0.78

    height: sender.height + 2 + bubble.height

    Label {
        id: sender

        objectName: "Name"
        anchors { left: row.item.local ? undefined : parent.left; margins: 8 }
        anchors.right: row.item.local ? parent.right : undefined
        width: Math.min(row.widest, implicitWidth)
        size: Theme.small
        color: row.item.nameColor
        text: Markup.name(row.item.name)
    }

    Rectangle {
        id: bubble

        anchors { left: row.item.local ? undefined : parent.left; bottom: parent.bottom }
        anchors.right: row.item.local ? parent.right : undefined
        width: words.width + 28
        height: words.height + 18
        radius: 16
        border { width: 1.5; color: row.item.borderColor }
        gradient: Gradient {
            GradientStop { position: 0; color: row.item.topColor }
            GradientStop { position: 0.2; color: row.item.backColor }
            GradientStop { position: 1; color: row.item.backColor2 }
        }

        Label { id: oneLine; visible: false; direction: Label.Content; text: words.text }
        Label {
            id: words

            objectName: "Message"
            anchors.centerIn: parent
            width: Math.min(row.widest - 28, oneLine.implicitWidth + 2)
            wrap: true
            direction: Label.Content
            // Lines of a message line up on the side that its own first letter reads from.
            horizontalAlignment: Typeface.IsRTL(text) !== Tr.arabic ? Text.AlignRight : Text.AlignLeft
            color: row.item.messageColor
            text: row.item.message
        }
        Picture {
            anchors { right: parent.right; top: parent.top; margins: -7 }
            width: 26
            height: 26
            visible: row.item.shiny
            name: "backgrounds/sparkle"

            SequentialAnimation on scale {
                running: row.item.shiny && row.visible
                loops: Animation.Infinite

                NumberAnimation { to: 0.5; duration: 900; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 900; easing.type: Easing.InOutSine }
            }
        }
    }
}
