pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The image popup's content: the choice so far, the way to the gallery, and the built-in pictures.
Column {
    id: choice

    required property GenericPopUpUi popup
    readonly property DefaultAvatarPicker picker: popup.defaultAvatarPicker
    readonly property var pictures: picker.pictures

    spacing: 14

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 22

        Well {
            objectName: "PreviewImage"
            width: 112
            height: 112
            radius: 24
            border { width: 2; color: Theme.gold }

            Picture {
                anchors { fill: parent; margins: 8 }
                visible: choice.popup.useAvatars
                opacity: choice.picker.marked < 0 ? 0.35 : 1
                name: choice.pictures[choice.picker.marked]
                      ?? (choice.picker.isGuild ? "emblems/default" : "avatars/default")
            }

            TextureView {
                anchors { fill: parent; margins: 10 }
                visible: !choice.popup.useAvatars
                image: choice.popup.loadedTexture
                crop: true
                radius: 16
            }
        }

        SlabButton {
            objectName: "SelectImageButton"
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.text("Image-From-Gallery")
            icon: "icons/light/picture"
            tone: Theme.teal
            compact: true
            onClicked: choice.popup.SelectImage()
        }
    }

    Divider { width: parent.width }

    Grid {
        id: grid

        readonly property real cell: width / columns

        objectName: choice.picker.isGuild ? "GuildAvatars" : "ProfileAvatars"
        width: parent.width
        columns: choice.picker.isGuild ? 4 : 6

        Repeater {
            model: choice.visible ? choice.pictures.length : 0

            Pressable {
                id: element

                required property int index

                objectName: "Avatar" + index
                width: grid.cell
                height: grid.cell
                onClicked: choice.picker.Select(index)

                Rectangle {
                    anchors.fill: parent
                    visible: choice.popup.useAvatars && choice.picker.marked === element.index
                    radius: choice.picker.isGuild ? Theme.radius : width / 2
                    color: Qt.alpha(Theme.gold, 0.25)
                    border { width: 2.5; color: Theme.gold }
                }

                Picture {
                    anchors { fill: parent; margins: 4 }
                    name: choice.pictures[element.index] ?? ""
                }
            }
        }
    }
}
