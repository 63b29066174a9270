import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

Item {
    id: view

    required property RewardedInterstitialPopup self

    Shade { presence: view.self.alpha }

    PopupFrame {
        width: 360
        scale: view.self.holderScale
        opacity: view.self.alpha
        closable: false
        tone: Theme.violet
        title: view.self.won ? Tr.pick("Extra reward!", "جائزة اضافية!")
                             : Tr.pick("Minimize Loses!", "خفف خسارتك!")

        Medallion {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: view.self.won ? "currency/coins_3" : "currency/coins_1"
        }
        Label {
            objectName: "CountDownText"
            width: parent.width
            centered: true
            size: Theme.title
            text: view.self.countdown
        }

        footer: SlabButton {
            objectName: "SkipButton"
            width: parent.width
            compact: true
            tone: Theme.plum
            text: Tr.text("Skip-Video")
            onClicked: view.self.Skip()
        }
    }
}
