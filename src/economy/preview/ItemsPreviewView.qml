pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Economy

// One cosmetic, large and alive, on a sheet that rises from the bottom of the screen.
Mirrored {
    id: view

    required property ItemsPreview self

    Shade {
        presence: view.self.slide
        onTapped: view.self.TapBackground()
    }

    Item {
        id: sheet

        objectName: "Buttom"
        visible: view.self.buttomShown
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        height: Math.min(parent.height - 120, 500)
        y: parent.height - height - view.self.buttom

        Blocker { anchors.fill: parent }
        Panel { anchors.fill: parent }

        IconButton {
            objectName: "ItemsPreviewClose"
            anchors { right: parent.right; top: parent.top; margins: 8 }
            icon: "icons/close"
            onClicked: view.self.GoBack()
        }

        Label {
            objectName: "NameText"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
            anchors.rightMargin: 60
            height: 30
            text: view.self.nameText
            size: Theme.title
            color: Theme.gold
            shadow: Theme.dim
            fit: true
        }

        ItemStage {
            id: stage

            objectName: "PreviewImage"
            anchors { fill: parent; margins: 18; topMargin: 58 }
            look: view.self.look
            bubble: view.self.bubble
            name: view.self.name
            avatarUrl: view.self.avatarUrl
            playerName: view.self.playerName
            pictureOpacity: view.self.pictureOpacity
            behind: [
                ParticleView {
                    objectName: "BehindPreviewImage"
                    x: stage.width / 2
                    y: stage.height / 2
                    visible: view.self.effectShown && view.self.effectBehind
                    emitter: view.self.effect
                }
            ]

            ParticleView {
                objectName: "EffectOverPreviewImage"
                x: stage.width / 2
                y: stage.height / 2
                visible: view.self.effectShown && !view.self.effectBehind
                emitter: view.self.effect
            }

            SkeletonView {
                objectName: "SpineEffectUI"
                anchors.centerIn: parent
                width: parent.width * 0.6
                height: width
                visible: view.self.spineShown
                skeleton: view.self.spineEffect
            }

            // An animated gift: its store object in place of the still picture.
            Picture {
                objectName: "StorePrefab"
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * 0.7
                height: width
                visible: view.self.storePrefab !== ""
                name: view.self.storePrefab

                SequentialAnimation on scale {
                    running: view.self.storePrefab !== "" && view.self.shown
                    loops: Animation.Infinite
                    NumberAnimation { from: 0.92; to: 1.06; duration: 520; easing.type: Easing.OutBack }
                    NumberAnimation { to: 0.92; duration: 640; easing.type: Easing.InOutSine }
                }
                SequentialAnimation on rotation {
                    running: view.self.storePrefab !== "" && view.self.shown
                    loops: Animation.Infinite
                    NumberAnimation { from: -6; to: 6; duration: 900; easing.type: Easing.InOutSine }
                    NumberAnimation { to: -6; duration: 900; easing.type: Easing.InOutSine }
                }
            }

            RankingFlag {
                anchors { left: parent.left; top: parent.top; leftMargin: 14 }
                ranking: view.self.ranking
                allowed: view.self.rankingParentShown
            }
        }
    }
}
