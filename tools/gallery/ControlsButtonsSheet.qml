pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework

SectionFrame {
    readonly property Item guided: play

    component Choice: Pelmora_DropDownMenuItem {
        id: choice

        property string icon

        width: 52
        height: 52

        Well { anchors.fill: parent; color: Theme.groundBottom }
        Picture { anchors { fill: parent; margins: 11 } name: choice.icon }
    }

    title: Tr.pick("Controls", "عناصر التحكم")

    Column {
        anchors.fill: parent
        spacing: 2 * Theme.margin

        Row {
            spacing: 36

            Pelmora_Button {
                width: 88
                height: 88
                Picture { anchors.fill: parent; name: "boxes/rare" }
            }

            ButtonAnim {
                width: 88
                height: 88
                IconButton { anchors.centerIn: parent; size: 64; icon: "icons/gift"; dot: true }
            }

            ScaleButton {
                width: 88
                height: 88
                IconButton { x: 12; y: 12; size: 64; icon: "icons/offer"; tone: Theme.ruby }
            }
        }

        SlabButton { id: play; width: parent.width; text: Tr.pick("Play", "العب") }

        Row {
            spacing: Theme.margin

            Pelmora_Toggle { id: toggle; checked: true; onToggled: on => checked = on }
            Picture { id: loud; width: 44; height: 44; name: "icons/sound" }
            Picture { id: mute; width: 44; height: 44; name: "icons/sound_off" }
            Label {
                id: caption
                height: 44
                LanguageSelector { texts: ["Sound", "الصوت"] }
            }
            ToggleOnOfEffect { toggle: toggle; whileOn: loud; whileOff: mute }
            SetToggleColor { toggle: toggle; target: caption; checkedColor: Theme.good }
        }

        Repeater {
            model: [0, 0.4, 1]

            Pelmora_Slider {
                required property real modelData

                width: 400
                value: modelData
            }
        }

        Row {
            spacing: 2 * Theme.margin

            Pelmora_DropDownMenu {
                width: 110
                height: 240
                positions: [0, 60, 120, 180].map(y => Qt.point(0, y))
                arrow: IconButton { objectName: "Arrow"; x: 58; y: 4; icon: "icons/chevron_down" }
                items: [
                    Choice { icon: "icons/mic" },
                    Choice { icon: "icons/headset" },
                    Choice { icon: "icons/mic_off" },
                    Choice { icon: "icons/sound_off" }
                ]
            }

            Pelmora_CircleLayoutGroup {
                width: 240
                height: 240

                Repeater {
                    model: 8

                    Item {
                        id: spoke

                        required property int index

                        width: 52
                        height: 120

                        Picture { width: 52; height: 74; name: "cards/new_2_" + (spoke.index + 1) }
                    }
                }
            }
        }
    }
}
