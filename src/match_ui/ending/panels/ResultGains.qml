import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

// The coins and the experience of a result panel, counting up.
Well {
    id: gains

    required property ResultPanel panel

    height: 60
    radius: Theme.radius
    visible: panel.coins.text !== "" || panel.experience.text !== ""

    Row {
        anchors.centerIn: parent
        spacing: 36

        Amount {
            objectName: "CoinsGained"
            visible: text !== ""
            size: Theme.huge
            color: Theme.gold
            text: gains.panel.coins.text
        }
        Amount {
            objectName: "ExperienceGained"
            visible: text !== ""
            icon: "currency/experience"
            size: Theme.huge
            text: gains.panel.experience.text
        }
    }
}
