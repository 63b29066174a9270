pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// A guild's emblem or picture in the frame of its level's band, with the level on a badge below.
// `size` is the picture's; the frame reaches a fifth beyond it on every side.
Item {
    id: avatar

    property real size: 64
    property alias avatarUrl: manager.avatarUrl
    // Whose uploaded picture to fetch.
    property alias guildId: manager.guildId
    property alias level: manager.level
    // Opens the guild's mini profile when tapped; never for the player's own guild.
    property bool opens: false
    readonly property alias manager: manager

    implicitWidth: size * 1.4
    implicitHeight: size * 1.4

    GuildProfilePictureManager { id: manager }

    Picture {
        objectName: "profilePicture"
        anchors.centerIn: parent
        width: avatar.size
        height: width
        name: manager.builtInPicture
        visible: !manager.hasPhoto
    }
    Repeater {
        model: manager.hasPhoto ? 1 : 0

        TextureView {
            objectName: "photo"
            anchors.centerIn: parent
            width: avatar.size * 0.86
            height: width
            radius: width * 0.2
            crop: true
            image: manager.profilePicture
        }
    }
    Picture {
        objectName: manager.levelOne ? "levelOneBorder" : "border"
        anchors.fill: parent
        name: manager.border
    }
    Picture {
        id: badge
        objectName: "badge"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: avatar.size * 0.62
        height: width * 0.5
        name: manager.badge

        Label {
            objectName: manager.levelOne ? "LevelOneLevelText" : "levelText"
            anchors.fill: parent
            anchors.bottomMargin: parent.height * 0.08
            centered: true
            size: Math.max(Theme.tiny, Math.round(avatar.size * 0.2))
            color: Theme.text
            shadow: "#80000000"
            text: manager.level
        }
    }
    Pressable {
        objectName: "showMiniProfileButtn"
        anchors.fill: parent
        enabled: avatar.opens && manager.opensProfile
        onClicked: manager.Open()
    }
}
