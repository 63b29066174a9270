import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

Item {
    id: view

    required property InGamePopups self
    readonly property rect area: self.layout.messageArea

    Message { objectName: "AlertTop"; area: view.area; popup: view.self.alertTop }
    Message { objectName: "AlertMiddle"; area: view.area; popup: view.self.alertMiddle }
    Message {
        objectName: "Hint"
        area: view.area
        popup: view.self.hint
        size: Theme.small
        centered: !text.startsWith("*")
    }

    ProgressBar {
        objectName: "Timer"
        x: view.area.x + 12
        y: view.area.y + view.area.height + 5
        width: view.area.width - 24
        height: 12
        visible: view.self.nextTurn.timing && !view.self.covered
        value: view.self.nextTurn.timerFill
        tone: view.self.nextTurn.blinking ? Theme.ruby : Theme.teal

        SequentialAnimation on opacity {
            running: view.self.nextTurn.blinking
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: 0.3; duration: 200 }
            NumberAnimation { to: 1; duration: 200 }
        }
    }

    OptionChooser {
        anchors.fill: parent
        chooser: view.self.chooser
        seatRight: view.self.layout.seatCenters[0].x + 0.75 * view.self.layout.portraitSize
    }

    TurnBanner {
        y: view.self.layout.boardCenter.y - height / 2
        width: parent.width
        turn: view.self.nextTurn
    }

    Blocker {
        objectName: "RaycastBlocker"
        visible: view.self.nextTurn.blocksTouches
    }

    component Message: MessageStrip {
        id: message

        required property PopUpBase popup

        visible: popup.showing
        opacity: popup.slide
        transform: Translate { y: 16 * (1 - message.opacity) }
        icon: popup.cardImage
        text: popup.title.replace(/\r/g, "")
    }
}
