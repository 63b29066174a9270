import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

// The ways on from a result panel. They take no tap before they can be seen.
Column {
    id: buttons

    required property ResultPanel panel
    property alias offerText: offer.text

    spacing: Theme.gap
    enabled: opacity > 0

    SlabButton {
        id: offer

        objectName: "WatchAdButton"
        width: parent.width
        visible: buttons.panel.offersAd
        tone: Theme.violet
        icon: "icons/ad"
        onClicked: buttons.panel.WatchAd()
    }
    ProgressBar {
        width: parent.width
        height: 10
        visible: buttons.panel.offersAd
        tone: Theme.violet
        value: buttons.panel.adFill
    }
    SlabButton {
        objectName: "ContinueButton"
        width: parent.width
        text: Tr.text("Continue")
        onClicked: buttons.panel.Continue()
    }
}
