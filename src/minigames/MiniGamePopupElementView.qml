pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Minigames

// One mini-game's info: its picture and words, its time left, and what its store sells.
Item {
    id: info

    required property MiniGamePopupElement self
    readonly property string art: "minigames/" + self.miniGameId + "/"

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.gap

        Item {
            width: parent.width
            height: 190
            Picture {
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                name: info.art + "banner"
                visible: !info.self.webGame
            }
            RemotePicture {
                objectName: "remoteImage"
                anchors.fill: parent
                url: info.self.imageUrl
                visible: info.self.webGame
            }
        }
        Label {
            objectName: "descriptionText"
            width: parent.width
            wrap: true
            horizontalAlignment: Text.AlignHCenter
            size: info.self.webGame ? info.self.descriptionFontSize : Theme.body
            text: info.self.webGame ? info.self.descriptionText : Tr.text("MiniGame-About-" + info.self.miniGameId)
        }
        Row {
            objectName: "timerHolder"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            visible: info.self.timer.text !== ""
            Picture { anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; name: "icons/hourglass" }
            Label { anchors.verticalCenter: parent.verticalCenter; text: Tr.text("MiniGame-Ends-In"); color: Theme.quiet }
            Label { anchors.verticalCenter: parent.verticalCenter; text: info.self.timer.text; color: Theme.gold }
        }
        ListView {
            objectName: "itemsScroll"
            // Centred while they fit; past that, the row scrolls across the whole width.
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, count * 96 + Math.max(0, count - 1) * spacing)
            height: 96
            orientation: ListView.Horizontal
            spacing: Theme.gap
            clip: true
            visible: count > 0
            model: info.self.items
            delegate: Well {
                required property var modelData
                width: 96
                height: 96
                RemotePicture { anchors { fill: parent; margins: 8 } storagePath: parent.modelData.picture }
            }
        }
    }
    Spinner { anchors.centerIn: parent; visible: info.self.loading }
}
