pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

Item {
    id: view

    required property InGameUIManager self
    readonly property real safeTop: self.layout.topInset + Device.safeTop

    Repeater {
        model: view.self.players

        SeatPanel {
            required property PlayerInfoUI modelData
            required property int index
            readonly property point centre: view.self.layout.seatCenters[index] ?? Qt.point(0, 0)

            seat: modelData
            size: view.self.layout.portraitSize
            x: centre.x - width / 2
            y: centre.y - height / 2
        }
    }

    SkeletonPlayerItem {
        x: view.self.layout.boardCenter.x
        y: view.self.layout.boardCenter.y
        zoom: 0.8
        player: view.self.cardAction
    }

    OverlayLayer {
        anchors.fill: parent
        z: 2
        overlays: view.self.overlays
        layout: view.self.layout
    }

    OverlayButtons {
        anchors { right: parent.right; rightMargin: 12 }
        y: view.safeTop + 12
        z: 2
        overlays: view.self.overlays
        sandbox: view.self.sandbox
    }

    Row {
        x: 12
        y: view.safeTop + 12
        z: 2
        visible: !view.self.sandbox
        spacing: Theme.gap

        IconButton {
            id: settingButton

            objectName: "SettingButton"
            onClicked: view.self.TapSettings()

            // While a side panel is open the button goes back, and its face says so.
            Face { name: "icons/menu"; width: settingButton.iconSize; shown: !view.self.useBack }
            Face { name: "icons/back"; width: settingButton.iconSize; shown: view.self.useBack }
        }
        IconButton {
            objectName: "SpectatingButton"
            visible: view.self.hosting && !view.self.useBack
            icon: "icons/eye"
            count: view.self.spectators.count
            onClicked: view.self.spectators.Show()
        }
        IconButton {
            objectName: "InviteFriendButton"
            visible: view.self.hosting
            icon: "icons/add_friend"
            onClicked: view.self.InviteFriend()
        }
    }

    // Under the row of buttons, which a host's fills, and clear of the seats.
    IconButton {
        objectName: "MicButton"
        x: 12
        y: view.safeTop + 12 + Theme.target + Theme.gap
        z: 2
        visible: view.self.voice.buttonShown && !view.self.useBack
        tone: view.self.voice.localAudioEnergy ? Theme.teal : null
        icon: view.self.voice.micIcon
        onClicked: view.self.voice.ToggleMute()

        // Around the button while the microphone is on, and bright while it hears the player.
        Rectangle {
            objectName: "LocalAudioEnergy"
            anchors.centerIn: parent
            width: parent.width + 10
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: view.self.voice.buttonColor
            visible: view.self.voice.localAudioEnergy
            opacity: view.self.voice.localSpeaking ? 1 : 0.35

            Behavior on opacity { NumberAnimation { duration: 120 } }
        }
    }

    MessageStrip {
        objectName: "Spectating"
        area: view.self.layout.messageArea
        visible: view.self.spectating
        icon: "icons/eye"
        text: Tr.text("Spectating")
    }

    component Face: Picture {
        property bool shown

        anchors.centerIn: parent
        height: width
        opacity: shown ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 150; easing { type: Easing.Bezier; bezierCurve: Curves.standardEaseIn } }
        }
    }

    Well {
        objectName: "JoinedPopup"
        z: 2
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height + view.self.toastSlide * (view.safeTop + 64 + height)
        width: Math.min(parent.width - 2 * Theme.margin, Theme.popupWidth)
        height: toast.height + 24
        radius: Theme.radius
        color: Theme.panelBottom
        visible: view.self.toastSlide > 0

        Label {
            id: toast

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            wrap: true
            centered: true
            text: view.self.toastText
        }
    }
}
