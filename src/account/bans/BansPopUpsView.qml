import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Account

Item {
    id: view

    required property BansPopUps self
    readonly property bool offline: self.holder === BansPopUps.OfflineHolder
    readonly property bool timed: self.holder === BansPopUps.TempHolder
    // The three panels are one card, whose items take the name of the panel that it shows.
    readonly property string kind: offline ? "Offline" : timed ? "Temp" : "Perm"

    Rectangle {
        objectName: "Vignette"
        anchors.fill: parent
        color: Theme.dim
        opacity: 0.2 * view.self.risen

        Blocker {}
    }

    // The card stands where the sign-in screen's panels do: below its logo, or beside it in a low
    // window. The figures are those of that screen's layout, which the logo must stay clear of.
    Item {
        id: area

        readonly property real scale: Device.landscape
            ? Math.min(1, view.width / 940, view.height / 670)
            : Math.min(1, view.width / 470, view.height / 980)
        readonly property real logoBottom: (view.height - 960 * scale) / 2 + (30 + 272) * scale

        x: Device.landscape ? (view.width - 940 * scale) / 2 + (Tr.arabic ? 0 : 470 * scale) : 0
        y: Device.landscape ? 0 : logoBottom
        width: Device.landscape ? 470 * scale : view.width
        height: view.height - y

        PopupFrame {
            objectName: view.kind + "Holder"
            anchors.verticalCenterOffset: (1 - view.self.risen) * (view.height / 2 + height)
            closable: false
            tone: view.offline ? Theme.violet : Theme.ruby
            title: Tr.text(view.offline ? "Offline-Title"
                         : view.timed ? "Ban-Temporary-Title" : "Ban-Permanent-Title")

            StopNotice {
                icon: view.offline ? "icons/offline" : view.timed ? "icons/hourglass" : "icons/block"
                message: Tr.text(view.offline ? "Offline-Message"
                               : view.timed ? "Ban-Temporary-Message" : "Ban-Permanent-Message")
                countdownName: "TempTimeRemaining"
                countdown: view.timed ? view.self.timeRemaining : ""
            }

            Column {
                width: parent.width
                visible: !view.offline && view.self.reason !== ""

                Label {
                    width: parent.width
                    centered: true
                    size: Theme.small
                    color: Theme.quiet
                    text: Tr.text("Ban-Reason")
                }

                Label {
                    objectName: view.kind + "Reason"
                    width: parent.width
                    centered: true
                    wrap: true
                    direction: Label.Content
                    text: view.self.reason
                }
            }

            footer: [
                SlabButton {
                    objectName: "OfflineRetryButton"
                    width: parent.width
                    visible: view.offline
                    icon: "icons/dark/refresh"
                    text: Tr.text("Offline-Retry")
                    onClicked: view.self.TryConnectionAgian()
                },
                SlabButton {
                    objectName: view.kind + "OfflineButton"
                    width: parent.width
                    tone: Theme.teal
                    icon: "icons/light/bot"
                    text: Tr.text("Offline-Play")
                    onClicked: view.self.Offline()
                },
                ButtonRow {
                    SlabButton {
                        objectName: "ContactUsButton"
                        width: parent.share
                        compact: true
                        tone: Theme.plum
                        icon: "icons/light/headset"
                        text: Tr.text("Offline-Contact")
                        onClicked: view.self.ContactUs()
                    }

                    SlabButton {
                        objectName: view.kind + "QuitButton"
                        width: parent.share
                        visible: !view.offline
                        compact: true
                        tone: Theme.plum
                        icon: "icons/light/power"
                        text: Tr.text("Ban-Quit")
                        onClicked: view.self.QuitGame()
                    }
                }
            ]
        }
    }
}
