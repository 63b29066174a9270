import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Account

Mirrored {
    id: view

    required property ProfileForm self

    Blocker {}
    LanternGround { titleTop: (view.height - form.height * form.scale) / 2 + form.anchors.verticalCenterOffset }

    // A wide window puts the form beside the picture rather than shrinking both.
    Grid {
        id: form

        anchors { centerIn: parent; verticalCenterOffset: -view.height * 0.02 }
        columns: Device.landscape ? 2 : 1
        columnSpacing: 48
        rowSpacing: 26
        verticalItemAlignment: Grid.AlignVCenter
        scale: Math.min(1, view.width / (width + 20), view.height / (height + 60))

        Column {
            width: 410
            spacing: 26

            Column {
                width: parent.width
                spacing: 6

                Label {
                    objectName: "TitleMessage"
                    width: parent.width
                    text: view.self.title
                    size: Theme.huge + 2
                    color: Theme.gold
                    shadow: Theme.dim
                    centered: true
                }
                Label {
                    width: parent.width
                    text: Tr.text("New-Account-Message")
                    color: Theme.quiet
                    wrap: true
                    centered: true
                }
            }

            Pressable {
                objectName: "ChangePictureButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 200
                onClicked: view.self.ChangePicture()

                Picture {
                    anchors { fill: parent; margins: -80 }
                    name: "backgrounds/glow"
                    opacity: 0.4
                }
                Avatar {
                    objectName: "PreviewImage"
                    anchors.centerIn: parent
                    size: 176
                    image: view.self.previewImage
                }
                Slab {
                    anchors { right: parent.right; bottom: parent.bottom }
                    width: 58
                    height: 62
                    radius: 29
                    lip: 4
                    tone: Theme.teal

                    Picture { anchors { fill: parent; margins: 13 } name: "icons/light/camera" }
                }
            }

        }

        Column {
            width: 410
            spacing: 26

            Panel {
                width: parent.width
                height: fields.height + 40
                radius: 24

                Column {
                    id: fields
                    anchors.centerIn: parent
                    width: parent.width - 40
                    spacing: 8

                    Label { width: parent.width; text: Tr.text("Name-Hint"); color: Theme.gold }
                    FormField {
                        objectName: "NameInputField"
                        field: view.self.nameInput
                        icon: "icons/quiet/profile"
                        hint: Tr.text("New-Account-Name-Hint")
                        onAccepted: view.self.Confirm()
                    }
                    Item { width: 1; height: 2 }
                    Label { width: parent.width; text: Tr.text("Status-Label"); color: Theme.gold }
                    TextBox {
                        objectName: "StatusInputField"
                        width: parent.width
                        field: view.self.statusInput
                        maxLines: 3
                    }
                }
            }

            SlabButton {
                objectName: "NextButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300
                height: 66
                size: Theme.title + 2
                text: Tr.text("New-Account-Next")
                onClicked: view.self.Confirm()
            }
        }
    }

    Binding {
        target: view.self.statusInput
        property: "placeholder"
        value: Tr.text("New-Account-Status-Hint")
    }
}
