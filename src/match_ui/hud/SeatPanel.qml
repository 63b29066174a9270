pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi
import Pelmora.Social
import Pelmora.Account

// A seat beside the board. The ring has the colour of its marbles, and glows while it is on turn.
Item {
    id: panel

    required property PlayerInfoUI seat
    property real size: 64
    readonly property color tint: Theme.seats[Math.max(0, seat.infoIndex)]
    readonly property bool hurried: seat.countingDown && seat.timer < 5

    objectName: "Seat" + seat.screenSeat
    width: size
    height: size
    visible: seat.infoIndex >= 0
    z: seat.emoting || seat.emoteMenu.active ? 1 : 0

    Item {
        id: holder

        anchors.fill: parent
        scale: panel.seat.myTurn ? 1.12 : 1

        // It grows slowly as the turn comes, and shrinks quickly as it goes.
        Behavior on scale {
            id: turnScale

            NumberAnimation {
                duration: turnScale.targetValue > 1 ? 625 : 200
                easing.type: Easing.OutBack
            }
        }

        Repeater {
            model: 3

            Rectangle {
                required property int index

                objectName: index === 0 ? "highlight" : ""
                anchors.centerIn: parent
                width: panel.size + 16 + 9 * index
                height: width
                radius: width / 2
                color: index === 0 ? "#fff3c4" : "#ffd977"
                opacity: panel.seat.myTurn ? [0.95, 0.35, 0.16][index] : 0
                scale: panel.seat.myTurn ? 1 : 0.7

                Behavior on scale { NumberAnimation { duration: 410; easing.type: Easing.OutBack } }
            }
        }

        Pressable {
            objectName: "playerPicture"
            anchors.fill: parent
            onClicked: panel.seat.TapPicture()

            Avatar {
                id: avatar

                size: panel.size
                avatarUrl: panel.seat.avatarUrl
                userId: panel.seat.userId
                picture: panel.seat.picture
                hasSeasonPass: panel.seat.crowned
                originalColor: panel.tint
                reportsFailure: true
            }
            Picture {
                objectName: "PermAvatar"
                anchors.centerIn: avatar
                width: panel.size * 0.94
                height: width
                name: panel.seat.portrait
                opacity: panel.seat.portraitAlpha
            }
        }

        Shape {
            anchors.centerIn: parent
            visible: panel.seat.countingDown

            ShapePath {
                strokeColor: panel.hurried ? Theme.alert : Theme.teal.bottom
                strokeWidth: 5
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap

                PathAngleArc {
                    radiusX: panel.size / 2 + 5.5
                    radiusY: radiusX
                    startAngle: -90
                    // In whole steps, so that the ring is not redrawn every frame.
                    sweepAngle: 3 * Math.ceil(6 * Math.max(0, panel.seat.timer))
                }
            }
        }

        GraphicItem {
            objectName: "playerIcon"
            anchors.fill: parent
            graphic: panel.seat.playerIcon

            Picture { anchors.fill: parent; name: panel.seat.portrait }
            TextureView {
                anchors.fill: parent
                visible: !panel.seat.playerIcon.picture.loading
                radius: width / 2
                crop: true
                image: panel.seat.playerIcon.picture.image
            }
        }

        SkeletonPlayerItem {
            anchors.centerIn: parent
            visible: panel.seat.emoting
            zoom: panel.size / 128
            player: panel.seat.emote
        }

        // The seat's player speaks in the room's voice chat: their picture rings, as a voice does.
        Rectangle {
            objectName: "SpeakingRing"
            anchors.centerIn: parent
            width: panel.size + 10
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: Theme.teal.top
            visible: panel.seat.inVoice
            opacity: panel.seat.speaking ? 1 : 0
            scale: panel.seat.speaking ? 1 : 0.9

            Behavior on opacity { NumberAnimation { duration: 120 } }
            Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }
        }

        // In voice chat: a microphone, crossed while theirs is off. It has the place of the mark
        // of a player silenced here, which it gives way to.
        Picture {
            objectName: "VoiceMark"
            x: -6
            y: -6
            width: 26
            height: 26
            visible: panel.seat.inVoice && !panel.seat.muted
            name: panel.seat.voiceMuted ? "mini_profile/voice_muted"
                                        : panel.seat.speaking ? "mini_profile/voice_speaking"
                                                              : "mini_profile/voice_on"
        }

        // This device has silenced the seat's voice.
        Picture {
            objectName: "MutedMark"
            x: -6
            y: -6
            width: 26
            height: 26
            visible: panel.seat.muted
            name: "mini_profile/unmute"
        }

        Badge {
            objectName: "timerText"
            x: panel.size - width / 2 - 4
            y: -4
            color: panel.hurried ? Theme.alert : Theme.teal.bottom
            text: panel.seat.countingDown ? Math.floor(panel.seat.timer) : ""
        }
    }

    Well {
        id: plate

        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.size - 5
        width: Math.min(96, Math.max(76, name.implicitWidth + 36))
        height: 24
        color: panel.seat.myTurn ? Theme.brass.bottom : "#e612050f"

        Picture {
            objectName: "pawn"
            x: 3
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            name: panel.seat.pawn
        }
        Label {
            id: name

            objectName: "playerName"
            x: 23
            width: parent.width - 29
            height: parent.height
            size: Theme.small
            centered: true
            direction: Label.Content
            color: panel.seat.myTurn ? "#4a2505" : Theme.text
            text: panel.seat.playerName
        }
    }

    Tag {
        objectName: "Partner"
        anchors.left: parent.right
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: panel.seat.screenSeat === 2
        tone: Theme.teal
        size: Theme.tiny
        text: Tr.text("Partner")
    }

    SlabButton {
        objectName: "sitHereButton"
        anchors.centerIn: parent
        width: 92
        visible: panel.seat.offersSeat
        compact: true
        size: Theme.small
        tone: Theme.green
        text: Tr.text("Sit-Here")
        onClicked: panel.seat.SitHere()
    }

    GraphicItem {
        x: -12
        y: -height - 18
        width: emotes.width + 16
        height: emotes.height + 16
        graphic: panel.seat.emoteMenu

        Panel { anchors.fill: parent; selected: true }
        Row {
            id: emotes

            anchors.centerIn: parent
            spacing: 6

            EmoteButton { objectName: "Happy"; icon: "emoji/0_0"; onClicked: panel.seat.SendHappy() }
            EmoteButton { objectName: "Sad"; icon: "emoji/0_12"; onClicked: panel.seat.SendSad() }
            EmoteButton { objectName: "Angry"; icon: "emoji/0_14"; onClicked: panel.seat.SendAngry() }
        }
    }

    component EmoteButton: IconButton {
        bare: true
        size: 52
        iconSize: 48
    }
}
