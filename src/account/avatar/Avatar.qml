pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Account

// A player's picture in its frame. `size` is the picture's; the frame reaches an eighth beyond it
// on every side, and the crown a little further.
Item {
    id: avatar

    property real size: 64
    property alias avatarUrl: manager.avatarUrl
    // Whose uploaded picture to fetch.
    property alias userId: manager.userId
    property alias hasSeasonPass: manager.hasSeasonPass
    // Asks the database whether `userId` holds the pass, for lists that do not say.
    property alias looksUpSeasonPass: manager.looksUpSeasonPass
    // Tells the player when an uploaded picture cannot be had.
    property alias reportsFailure: manager.reportsFailure
    // Shown instead of what `avatarUrl` names: a baked picture, such as a bot's portrait, ...
    property string picture
    // ... or one held in memory.
    property alias image: manager.image
    // Of the plain frame.
    property color originalColor: "#ffd166"
    // Without its frame, shadow, crown and gems: for a picture that something else frames.
    property bool framed: true

    implicitWidth: size
    implicitHeight: size

    ProfilePictureManager {
        id: manager
        showing: avatar.visible
    }

    Rectangle {
        objectName: "shadow"
        visible: avatar.framed
        anchors.centerIn: parent
        anchors.verticalCenterOffset: avatar.size * 0.05
        width: avatar.size * 1.08
        height: width
        radius: width / 2
        color: "#50000000"
    }
    Picture {
        objectName: "profilePicture"
        anchors.centerIn: parent
        width: avatar.size
        height: width
        name: avatar.picture || manager.builtInPicture
    }
    // Not a Loader, which cannot make a bound component in Qt 6.4.
    Repeater {
        model: manager.hasPhoto && avatar.picture === "" ? 1 : 0

        TextureView {
            objectName: "photo"
            anchors.centerIn: parent
            width: avatar.size
            height: width
            radius: width / 2
            crop: true
            image: manager.profilePicture
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: avatar.size * 1.08
        height: width
        radius: width / 2
        visible: manager.plain && avatar.framed
        color: "transparent"
        border.color: avatar.originalColor
        border.width: avatar.size * 0.06
    }
    Ring {
        objectName: "border"
        visible: avatar.framed
        name: manager.plain ? "" : manager.border
    }
    Ring {
        objectName: "Shine"
        visible: manager.crowned && avatar.framed
        name: manager.crowned ? "frames/shine" : ""
    }
    Picture {
        objectName: "Crown"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (avatar.height - avatar.size) / 2 - height * 0.72
        width: avatar.size * 0.45
        height: width
        visible: manager.crowned && avatar.framed
        name: manager.crowned ? "frames/crown" : ""
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (avatar.height + avatar.size - height) / 2
        visible: avatar.framed

        Repeater {
            model: manager.gems

            Picture {
                required property string modelData
                width: avatar.size * 0.21
                height: width
                name: modelData
            }
        }
    }

    component Ring: Picture {
        anchors.centerIn: parent
        width: avatar.size * 1.25
        height: width
    }
}
