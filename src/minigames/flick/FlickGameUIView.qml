pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Minigames

// A flick game: its table under the pointer, the shots, goals and score above it, the call-outs,
// and the end screen. The display turns around in Arabic; the table, placed by its own camera,
// stays as it lies.
Mirrored {
    id: view

    required property FlickGameUI self

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#0d1230" }
            GradientStop { position: 1; color: "#05060f" }
        }
    }

    // The ground comes decoded off the main thread; the pieces are drawn over it.
    Picture {
        objectName: "Board"
        x: view.self.boardRect.x
        y: view.self.boardRect.y
        // Drawn at its own size and scaled, so that the camera's zoom never decodes it again.
        transformOrigin: Item.TopLeft
        scale: naturalWidth > 0 ? view.self.boardRect.width / naturalWidth : 1
        name: view.self.boardPicture
    }

    FlickTableView {
        objectName: "Table"
        anchors.fill: parent
        ui: view.self
        onWidthChanged: view.self.SetViewSize(Qt.size(width, height))
        onHeightChanged: view.self.SetViewSize(Qt.size(width, height))
    }

    MouseArea {
        objectName: "TableInput"
        anchors.fill: parent
        enabled: view.self.gameUIHolder
        onPressed: mouse => view.self.input.Press(Qt.point(mouse.x, mouse.y),
                                                  Qt.size(width, height))
        onPositionChanged: mouse => view.self.input.Move(Qt.point(mouse.x, mouse.y))
        onReleased: mouse => view.self.input.Release(Qt.point(mouse.x, mouse.y))
        onCanceled: view.self.input.Cancel()

        // Where a finger takes the striker.
        Item {
            objectName: "Striker"
            x: view.self.strikerPoint.x - width / 2
            y: view.self.strikerPoint.y - height / 2
            width: 24
            height: 24
        }
    }

    // The points that rise over the table.
    Repeater {
        model: view.self.popups
        Label {
            required property var modelData
            x: modelData.x - width / 2
            y: modelData.y - height / 2
            scale: modelData.scale
            opacity: modelData.opacity
            text: modelData.text
            color: modelData.color
            // The rings' points stand close together, a ring's width apart.
            size: modelData.small ? Theme.body : Theme.title
            direction: Label.LeftToRight
            shadow: "#80000000"
        }
    }

    // The display during play.
    Item {
        objectName: "GameUIHolder"
        anchors.fill: parent
        visible: view.self.gameUIHolder

        Rectangle {
            id: bar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 86
            gradient: Gradient {
                GradientStop { position: 0; color: "#cc05060f" }
                GradientStop { position: 1; color: "#0005060f" }
            }
        }

        Column {
            anchors { left: parent.left; top: parent.top; margins: Theme.margin }
            spacing: 2
            Label {
                objectName: "LevelText"
                anchors.left: parent.left
                visible: text !== ""
                text: view.self.levelText
                size: Theme.title
                color: Theme.gold
                shadow: "#80000000"
            }
            Label {
                objectName: "TimerText"
                anchors.left: parent.left
                visible: text !== ""
                text: view.self.timerText
                size: Theme.title
                direction: Label.LeftToRight
                color: Theme.text
                shadow: "#80000000"
            }
            Row {
                anchors.left: parent.left
                spacing: 6
                Picture { name: "icons/trophy"; width: 22; height: 22; anchors.verticalCenter: parent.verticalCenter }
                Label {
                    objectName: "GoalsText"
                    text: view.self.goalsText
                    size: Theme.body
                    direction: Label.LeftToRight
                    color: Theme.text
                    shadow: "#80000000"
                }
            }
        }

        Column {
            anchors { right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: 2
            Label {
                objectName: "TotalScoreText"
                anchors.right: parent.right
                text: view.self.totalScoreText
                size: Theme.huge
                direction: Label.LeftToRight
                color: Theme.text
                scale: view.self.totalScoreScale
                shadow: "#80000000"
            }
            Label {
                objectName: "CurrentScoreText"
                anchors.right: parent.right
                visible: text !== ""
                text: view.self.currentScoreText
                size: Theme.title
                direction: Label.LeftToRight
                color: Theme.gold
                scale: view.self.currentScoreScale
                shadow: "#80000000"
            }
        }

        Row {
            objectName: "Shots"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
            spacing: 8
            Repeater {
                model: view.self.shotMarkers
                Picture {
                    required property int index
                    width: 24
                    height: 24
                    name: index < view.self.availableShots ? "minigames/flick/shot"
                                                           : "minigames/flick/shot_used"
                }
            }
        }
    }

    // The call-out: it pops in, holds and leaves.
    Rectangle {
        id: callout
        objectName: "OverlayText"
        anchors.centerIn: parent
        width: calloutText.implicitWidth + 56
        height: 64
        radius: 32
        color: view.self.overlayTextBackground
        opacity: 0
        scale: 0.6

        Label {
            id: calloutText
            anchors.centerIn: parent
            text: view.self.overlayText
            size: Theme.huge
            color: view.self.overlayTextColor
        }

        SequentialAnimation {
            id: play
            ParallelAnimation {
                NumberAnimation { target: callout; property: "opacity"; to: 1; duration: 160 }
                NumberAnimation { target: callout; property: "scale"; from: 0.6; to: 1; duration: 260; easing.type: Easing.OutBack }
            }
            PauseAnimation { duration: 900 }
            ParallelAnimation {
                NumberAnimation { target: callout; property: "opacity"; to: 0; duration: 220 }
                NumberAnimation { target: callout; property: "scale"; to: 1.15; duration: 220 }
            }
        }

        Connections {
            target: view.self
            function onOverlayPlaysChanged() { play.restart() }
        }
    }

    // The end screen.
    Item {
        objectName: "EndScreenHolder"
        anchors.fill: parent
        visible: view.self.endScreenHolder

        Rectangle { anchors.fill: parent; color: "#b305060f" }

        Repeater {
            model: view.self.endScreenConfetti && view.self.endScreenHolder ? 1 : 0
            ParticleView {
                objectName: "EndScreenConfetti"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 180 }
                effect: "minigames/flick/confetti"
            }
        }

        PopupFrame {
            title: Tr.text("Flick-Score")
            closable: false
            tone: Theme.violet

            Label {
                objectName: "EndTotalScoreText"
                width: parent.width
                text: view.self.endTotalScoreText
                centered: true
                size: 44
                direction: Label.LeftToRight
                color: Theme.gold
                shadow: "#80000000"
            }
            Item {
                width: parent.width
                height: counts.implicitHeight
                Row {
                    id: counts
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.margin * 3
                    Column {
                        Label { anchors.horizontalCenter: parent.horizontalCenter; text: Tr.text("Flick-Goals"); size: Theme.small; color: Theme.quiet }
                        Label {
                            objectName: "EndGoalsText"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: view.self.endGoalsText
                            size: Theme.title
                            direction: Label.LeftToRight
                        }
                    }
                    Column {
                        Label { anchors.horizontalCenter: parent.horizontalCenter; text: Tr.text("Flick-Tickets"); size: Theme.small; color: Theme.quiet }
                        Label {
                            objectName: "TicketCountText"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: view.self.ticketCountText
                            size: Theme.title
                            direction: Label.LeftToRight
                        }
                    }
                }
            }

            footer: Column {
                width: parent.width
                spacing: Theme.gap
                SlabButton {
                    objectName: "ExtraShotsButton"
                    width: parent.width
                    visible: view.self.extraShotsButton
                    enabled: view.self.extraShotsInteractable
                    tone: Theme.violet
                    icon: "icons/ad"
                    text: Tr.text("Flick-Extra-Shots")
                    onClicked: view.self.ExtraShots()
                }
                SlabButton {
                    objectName: "PlayAgainButton"
                    width: parent.width
                    visible: view.self.playAgainButton
                    text: Tr.text("Flick-Play-Again")
                    onClicked: view.self.PlayAgain()
                }
                SlabButton {
                    objectName: "ExitButton"
                    width: parent.width
                    tone: Theme.plum
                    text: Tr.text("Flick-Exit")
                    onClicked: view.self.Exit()
                }
            }
        }
    }
}
