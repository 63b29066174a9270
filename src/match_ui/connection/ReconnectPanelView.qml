import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

PopupView {
    id: view

    required property ReconnectPanel self

    panel: self
    title: Tr.text("Connection-Issue-Title")
    tone: Theme.ruby
    closable: false

    Medallion { anchors.horizontalCenter: parent.horizontalCenter; icon: "icons/offline" }
    Label {
        width: parent.width
        wrap: true
        centered: true
        text: Tr.text("Reconnect-Message")
    }
    ProgressBar {
        objectName: "Countdown"
        width: parent.width
        height: 28
        visible: view.self.secondsLeft >= 0
        value: view.self.countdownFill
        tone: view.self.secondsLeft < 10 ? Theme.ruby : Theme.teal
        text: view.self.secondsLeft
    }

    footer: ButtonRow {
        id: buttons

        width: parent.width

        SlabButton {
            objectName: "LeaveButton"
            width: buttons.share
            tone: Theme.plum
            text: Tr.text("Leave")
            onClicked: view.self.Leave()
        }
        SlabButton {
            objectName: "ReconnectButton"
            width: buttons.share
            enabled: view.self.secondsLeft < 0 || view.self.countdownFill > 0
            text: Tr.text("Reconnect")
            onClicked: view.self.Reconnect()
        }
    }
}
