pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// Founds a guild, or changes the player's own: its picture, name, description and privacy.
PopupView {
    id: view

    required property GuildCreationPopup self

    panel: self
    title: self.title
    tone: Theme.teal

    // The picture: tap to choose an emblem or a photo.
    Pressable {
        id: picture
        objectName: "SelectButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 104
        height: 104
        onClicked: view.self.SelectImage()

        Well {
            anchors.fill: parent
            radius: 24
            visible: !view.self.hasPicture
            Picture {
                objectName: "SelectedImageIcon"
                anchors.centerIn: parent
                width: 44
                height: 44
                name: "icons/camera"
            }
        }
        GuildAvatar {
            objectName: "CurrentPicture"
            anchors.centerIn: parent
            size: 76
            visible: view.self.currentAvatarUrl !== ""
            avatarUrl: view.self.currentAvatarUrl
            guildId: view.self.guildId
            level: view.self.level
        }
        Picture {
            objectName: "SelectedImage"
            anchors.fill: parent
            visible: view.self.hasPicture && view.self.selectedEmblem !== ""
            name: view.self.selectedEmblem
        }
        TextureView {
            objectName: "SelectedPhoto"
            anchors { fill: parent; margins: 6 }
            visible: view.self.hasPicture && view.self.selectedEmblem === "" && view.self.currentAvatarUrl === ""
            image: view.self.selectedImage
            crop: true
            radius: 20
        }
    }

    TextField {
        objectName: "NameInputField"
        width: parent.width
        field: view.self.nameInputField
        icon: "icons/guild"
    }
    TextBox {
        objectName: "DescriptionInputField"
        width: parent.width
        // A whole description in Arabic, whose lines are taller, is read without scrolling.
        maxLines: 7
        field: view.self.descriptionInputField
    }
    Column {
        width: parent.width
        spacing: 2
        Repeater {
            model: [0, 2, 1]
            CheckBox {
                required property int modelData
                objectName: ["PublicToggle", "PrivateToggle", "ClosedToggle"][modelData]
                width: parent.width
                round: true
                checked: view.self.guildPrivacy === modelData
                text: Tr.text("Guild-Privacy-" + modelData)
                onToggled: view.self.PickPrivacy(modelData)
            }
        }
    }

    footer: SlabButton {
        objectName: view.self.isShowForCreate ? "CreateButton" : "UpdateButton"
        width: parent.width
        tone: Theme.brass
        icon: view.self.isShowForCreate ? "icons/gem" : ""
        text: view.self.isShowForCreate ? Tr.format(Tr.text("Guild-Create-For"), Tr.ltr("" + view.self.price))
                                        : Tr.text("Guild-Update")
        onClicked: view.self.isShowForCreate ? view.self.CreateButton() : view.self.UpdateButton()
    }
}
