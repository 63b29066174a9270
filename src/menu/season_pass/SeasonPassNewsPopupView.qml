pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

// The season's news: its picture with the logo of the language, the time left, the cosmetics to
// win along the track, and a button that opens the season pass.
PopupView {
    id: view

    required property SeasonPassNewsPopup self

    panel: self
    title: Tr.text("Season-News-Title")
    tone: Theme.brass
    spacing: 10

    Item {
        objectName: "backgroundRemoteImage"
        width: parent.width
        height: 168
        clip: true

        RemotePicture {
            anchors.fill: parent
            remote: view.self.background
            crop: true
        }
        RemotePicture {
            objectName: Tr.arabic ? "LogoRemoteImageAr" : "LogoRemoteImageEn"
            anchors.centerIn: parent
            width: 150
            height: 150
            remote: Tr.arabic ? view.self.logoArabic : view.self.logoEnglish
        }
    }

    Label {
        objectName: "timer"
        width: parent.width
        centered: true
        size: Theme.small
        color: Theme.gold
        text: view.self.timer.text
    }

    Label {
        objectName: "Description"
        width: parent.width
        wrap: true
        centered: true
        size: Theme.body
        color: Theme.text
        text: Tr.of(view.self.description)
    }

    ListView {
        id: tiles

        // Four whole tiles across the panel; any more scroll in from the side.
        readonly property real tileWidth: Math.min(88, (parent.width - 3 * spacing) / 4)

        objectName: "itemsScroll"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, contentWidth)
        height: 116
        visible: count > 0
        orientation: ListView.Horizontal
        spacing: Theme.gap
        clip: true
        model: view.self.items
        delegate: RewardTile {
            required property GenericRewardItem item
            tile: item
            width: tiles.tileWidth
            height: 116
        }
    }

    footer: SlabButton {
        objectName: "playButton"
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        tone: Theme.brass
        icon: "currency/season_pass"
        text: Tr.text("Season-News-Play")
        onClicked: view.self.Play()
    }
}
