pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

SlidePanel {
    id: view

    required property InGameChatPanel self

    panel: self
    title: Tr.text("Match-Chat-Title")
    contentHeight: 480
    onVisibleChanged: list.positionViewAtEnd()

    ContentList {
        id: list

        anchors { fill: parent; bottomMargin: line.height + Theme.gap }
        spacing: 8
        emptyIcon: "icons/quiet/chat"
        emptyText: Tr.text("Match-Chat-Empty")
        model: view.self.rows
        onCountChanged: toNewest.restart()

        // Once the new row has its height.
        Timer { id: toNewest; interval: 1; onTriggered: list.positionViewAtEnd() }

        delegate: ChatRow {
            required property int index

            objectName: "ChatRow" + index
            width: list.width
        }
    }

    TextField {
        id: line

        objectName: "InputField"
        anchors { left: parent.left; right: send.left; rightMargin: Theme.gap }
        anchors.bottom: parent.bottom
        field: view.self.input
        onAccepted: view.self.Send()
    }
    Binding { target: view.self.input; property: "placeholder"; value: Tr.text("Match-Chat-Hint") }

    IconButton {
        id: send

        objectName: "SendButton"
        anchors { right: parent.right; verticalCenter: line.verticalCenter }
        enabled: line.text !== ""
        size: line.height
        tone: Theme.brass
        icon: "icons/dark/send"
        directional: true
        onClicked: view.self.Send()
    }
}
