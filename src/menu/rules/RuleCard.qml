import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A picture beside a rule, whose heading is the text of `key` and whose body is that of `key`-Text.
Panel {
    id: rule

    property string key
    property alias picture: image.name
    property size pictureSize: Qt.size(52, 52)
    // Above and below the words together.
    property real padding: 28

    width: parent.width
    height: Math.max(words.height, image.height) + padding

    Picture {
        id: image

        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
        width: rule.pictureSize.width
        height: rule.pictureSize.height
    }
    Column {
        id: words

        anchors { left: image.right; right: parent.right; margins: 14 }
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Label { width: parent.width; text: Tr.text(rule.key); color: Theme.gold }
        Label { width: parent.width; text: Tr.text(rule.key + "-Text"); size: 15; wrap: true }
    }
}
