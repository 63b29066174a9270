import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

// The three counters of the top bar, which together are one button to the store.
Pressable {
    id: wallet

    required property TopBar bar
    property bool leadsToStore: true

    objectName: "CoinsButton"
    width: counters.width
    height: Theme.target
    visible: bar.currencyShown
    enabled: leadsToStore && bar.coinsInteractable
    onClicked: bar.PressCoins()

    Row {
        id: counters

        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Counter {
            name: "CoinsCount"
            width: 140
            icon: "icons/coin"
            text: wallet.bar.coinsCount.text
            arrival: wallet.bar.coinsArrival
            plus: wallet.leadsToStore
        }

        Counter {
            name: "GemCount"
            width: 122
            icon: "icons/gem"
            text: wallet.bar.gemCount.text
            arrival: wallet.bar.gemArrival
            plus: wallet.leadsToStore
        }

        Counter {
            name: "VoiceCount"
            width: 84
            icon: "currency/voice_ticket"
            text: wallet.bar.voiceCount
            arrival: wallet.bar.voiceArrival
        }
    }

    component Counter: Well {
        id: counter

        property alias name: figure.objectName
        property alias icon: picture.name
        property alias text: figure.text
        property real arrival: 1
        property bool plus: false

        opacity: arrival < 0 ? 0 : 1
        transform: Translate { y: 50 * (1 - counter.arrival) }

        Picture {
            id: picture

            anchors { left: parent.left; leftMargin: -4; verticalCenter: parent.verticalCenter }
            width: 40
            height: 40
        }

        Label {
            id: figure

            anchors { fill: parent; leftMargin: 36; rightMargin: counter.plus ? 32 : 8 }
            centered: true
            direction: Label.LeftToRight
        }

        Picture {
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            width: 28
            height: 28
            visible: counter.plus
            name: "icons/add"
        }
    }
}
