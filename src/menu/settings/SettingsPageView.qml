pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

SidePageFrame {
    id: view

    required property SettingsPage self
    // A squat window (a tablet held upright) has lower lines and card samples, so that the whole
    // page shows without scrolling.
    readonly property bool compact: !Device.landscape && height < 900

    component Line: ListRow { width: parent.width; height: view.compact ? 48 : 60 }

    page: self
    title: Tr.text("Side-Settings")
    pageWidth: Device.landscape ? 1000 : Theme.pageWidth
    onVisibleChanged: list.contentY = 0

    ScrollColumn {
        id: list

        objectName: "SettingsList"
        anchors.fill: parent
        spacing: 8

        // On a wide window the three groups stand side by side.
        Grid {
            id: sections

            readonly property real cell: (width - (columns - 1) * columnSpacing) / columns

            width: parent.width
            columns: Device.landscape ? 3 : 1
            columnSpacing: Theme.margin
            rowSpacing: 8

            Column {
                width: sections.cell
                spacing: 8

                UILanguageSelector { width: parent.width }
                PageHeading { text: Tr.text("Settings-Sound") }
                Line {
                    icon: view.self.sfx ? "icons/sound" : "icons/sound_off"
                    text: Tr.text("Match-Sound")

                    Toggle {
                        objectName: "Sfx"
                        checked: view.self.sfx
                        onToggled: on => view.self.SetSfx(on)
                    }
                }
                Line {
                    icon: view.self.music ? "icons/music" : "icons/music_off"
                    text: Tr.text("Match-Music")

                    Toggle {
                        objectName: "Music"
                        checked: view.self.music
                        onToggled: on => view.self.SetMusic(on)
                    }
                }
                Line {
                    objectName: "Track"
                    icon: "icons/play"
                    text: Tr.text(view.self.track)
                    detail: Tr.text("Settings-Track")

                    IconButton {
                        objectName: "MusicPrev"
                        icon: "icons/chevron_left"
                        directional: true
                        onClicked: view.self.PreviousMusic()
                    }
                    IconButton {
                        objectName: "MusicNext"
                        icon: "icons/chevron_right"
                        directional: true
                        onClicked: view.self.NextMusic()
                    }
                }
                Line {
                    icon: "icons/vibration"
                    text: Tr.text("Settings-Vibration")

                    Toggle {
                        objectName: "Vibrations"
                        checked: view.self.vibrations
                        onToggled: on => view.self.SetVibrations(on)
                    }
                }
            }
            Column {
                width: sections.cell
                spacing: 8

                PageHeading { text: Tr.text("Settings-Cards") }
                Row {
                    spacing: 8

                    Repeater {
                        model: ["new", "classic"]

                        Pressable {
                            id: style

                            required property string modelData
                            readonly property bool isNew: modelData === "new"

                            objectName: isNew ? "CardStyleOn" : "CardStyleOff"
                            readonly property real cardHeight: view.compact ? 68 : 94

                            width: (sections.cell - 8) / 2
                            height: view.compact ? 112 : 150
                            onClicked: view.self.SetNewCards(isNew)

                            Panel { anchors.fill: parent; selected: style.isNew === view.self.newCards }
                            Picture {
                                x: parent.width / 2 - width * 10 / 11; y: view.compact ? 12 : 16
                                width: view.compact ? 48 : 66; height: style.cardHeight; rotation: -8
                                name: `cards/${style.modelData}_1_13`
                            }
                            Picture {
                                x: parent.width / 2 - width / 11; y: view.compact ? 12 : 16
                                width: view.compact ? 48 : 66; height: style.cardHeight; rotation: 8
                                name: `cards/${style.modelData}_2_7`
                            }
                            Label {
                                anchors { bottom: parent.bottom; bottomMargin: 9 }
                                width: parent.width
                                text: Tr.text(style.isNew ? "Settings-Cards-New" : "Settings-Cards-Classic")
                                centered: true
                            }
                        }
                    }
                }
            }
            Column {
                width: sections.cell
                spacing: 8

                PageHeading { text: Tr.text("Settings-Account") }
                Line {
                    objectName: "BlockListButton"
                    icon: "icons/block"
                    text: Tr.text("Settings-Blocked")
                    tappable: true
                    onClicked: view.self.ShowBlockList()
                }
                // Only a tester has it.
                Repeater {
                    model: view.self.isTester ? 1 : 0

                    Line {
                        objectName: "AdInspectorButton"
                        icon: "icons/ad"
                        text: Tr.text("Settings-Ad-Inspector")
                        tappable: true
                        onClicked: view.self.ShowAdInspector()
                    }
                }
                Line {
                    objectName: "LogoutButton"
                    icon: "icons/sign_out"
                    text: Tr.text("Signout")
                    tappable: true
                    onClicked: view.self.Logout()
                }
                SlabButton {
                    objectName: "DeleteAccountButton"
                    width: parent.width
                    compact: true
                    tone: Theme.ruby
                    icon: "icons/trash"
                    text: Tr.text("Delete-Account-Title")
                    onClicked: view.self.DeleteAccount()
                }
            }
        }
    }
}
