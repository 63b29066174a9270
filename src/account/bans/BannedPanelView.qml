import QtQuick
import Pelmora.Framework
import Pelmora.Account

Ground {
    id: view

    required property BannedPanel self

    Blocker {}

    PopupFrame {
        objectName: view.self.permanent ? "permPanel" : "tempPanel"
        closable: false
        title: Tr.text(view.self.permanent ? "Ban-Permanent-Title" : "Ban-Temporary-Title")

        StopNotice {
            icon: view.self.permanent ? "icons/block" : "icons/hourglass"
            message: Tr.text(view.self.permanent ? "Ban-Closing" : "Ban-Temporary-Message")
            countdownName: view.self.permanent ? "countdownText" : "timeLeft"
            countdown: view.self.countdown
        }
    }
}
