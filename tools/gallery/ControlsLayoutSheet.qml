import QtQuick
import Pelmora.Engine
import Pelmora.Framework

Item {
    id: sheet

    required property UIRemoteImage logo
    required property var timer
    required property ParticleEmitter sparks

    Rectangle { id: notch; z: 1; width: parent.width; color: Theme.dim }
    Rectangle { id: chin; z: 1; width: parent.width; y: parent.height - height; color: Theme.dim }

    IOSSafeArea {
        marginUp: notch
        marginDown: chin

        IOSSafeAreaInvertor { Ground { anchors.fill: parent } }

        Column {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.margin

            Label { width: parent.width; centered: true; text: sheet.timer.text }

            LTRUI {
                width: parent.width
                height: 96
                properties: [LTRUI.HorizontalLayoutFlip]

                Row {
                    width: parent.width
                    spacing: Theme.margin

                    RemotePicture { width: 96; height: 96; remote: sheet.logo }
                    Panel {
                        width: 96
                        height: 96
                        RemotePicture { anchors.fill: parent }
                    }
                    LTRUI {
                        width: 96
                        height: 96
                        properties: [LTRUI.InvertScaleX]
                        Picture { anchors.centerIn: parent; name: "icons/forward" }
                    }
                    ParticleView { width: 96; height: 96; emitter: sheet.sparks }
                }
            }

            Panel {
                width: parent.width
                height: fitter.height

                SizeFitter {
                    id: fitter
                    width: parent.width
                    topPadding: Theme.margin
                    bottomPadding: Theme.margin

                    Picture { x: 20; y: 300; name: "currency/coins_1"; width: 64; height: 64 }
                    Picture { x: 110; y: 320; name: "currency/gems_2"; width: 96; height: 96 }
                    Picture { x: 220; y: 900; name: "currency/gems_4"; visible: false }
                }

                RectTransformOnMultyScreenSizes {
                    mobileRectData: Qt.rect(290, 14, 120, 120)
                    iPadRectData: Qt.rect(400, 14, 120, 120)

                    EntranceTransition {
                        anchors.fill: parent
                        transitionTypes: [
                            TransitionType { from: Qt.point(0, 80); to: Qt.point(0, 0) },
                            TransitionType { transition: TransitionType.Scale; from: 0; to: 1 }
                        ]

                        Picture { anchors.fill: parent; name: "boxes/legendary" }
                    }
                }
            }

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 160

                LanguageSelector { sprites: ["brand/logo_en", "brand/logo_ar"] }
                ObjectPositions { OrientationElement { name: "height"; landscape: 60 } }
            }

            Mirrored {
                width: parent.width
                height: list.height

                ContentList {
                    id: list
                    objectName: "PullList"
                    width: parent.width
                    height: 380
                    model: 8
                    delegate: ListRow {
                        required property int index

                        width: ListView.view.width
                        icon: "avatars/" + (index + 4)
                        text: Tr.pick("Table ", "طاولة ") + (index + 1)
                        detail: Tr.pick("Pull down to refresh", "اسحب للأسفل للتحديث")
                    }

                    ScrollAnimate { view: list }
                }
            }
        }
    }
}
