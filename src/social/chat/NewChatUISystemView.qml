import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// The public chat over the menu, with the room that the banner advert takes and the button that
// takes the adverts away.
SectionView {
    id: view

    required property NewChatUISystem self

    panel: self
    title: Tr.text("Chat-Title")

    SlabButton {
        id: removeAds

        objectName: "removeAdsButton"
        visible: view.self.banner.removeAdsShown
        anchors.horizontalCenter: parent.horizontalCenter
        // Beside the banner, which takes the edge itself.
        y: view.self.banner.removeAdsAtTop ? view.self.banner.listTop + 4
                                    : parent.height - view.self.banner.listBottom - height - 4
        z: 1
        compact: true
        tone: Theme.violet
        icon: "icons/no_ads"
        text: Tr.text("Chat-Remove-Ads")
        onClicked: view.self.banner.RemoveAds()
    }

    ChatFeed {
        chat: view.self
        anchors {
            fill: parent
            topMargin: view.self.banner.listTop > 0 ? view.self.banner.listTop + removeAds.height + 8 : 0
            bottomMargin: view.self.banner.inputRaise > 0 ? view.self.banner.inputRaise + removeAds.height + 8 : 0
        }
    }
}
