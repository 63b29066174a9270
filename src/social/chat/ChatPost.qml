import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Account

// One post: the sender's avatar on their side, their name, the bubble with the text as typed, and
// how long ago. The player's own posts stand on the other side.
Item {
    id: root

    required property ThreadPostParent post
    readonly property bool onRight: (post?.isLocal ?? false) !== Tr.arabic

    objectName: post?.objectName ?? ""
    height: Math.max(face.height, bubble.height + (sender.visible ? sender.height + 2 : 0)) + 4

    Avatar {
        id: face

        objectName: "ProfileButton"
        x: root.onRight ? root.width - width : 0
        size: 44
        avatarUrl: root.post?.avatarUrl ?? ""
        userId: root.post?.UserId ?? ""
        looksUpSeasonPass: !(root.post?.isLocal ?? true)

        TapHandler { onTapped: root.post?.OpenProfile() }
    }

    Label {
        id: sender

        objectName: "ProfileName"
        visible: text !== ""
        x: root.onRight ? face.x - 10 - width : face.width + 10
        width: Math.min(implicitWidth, root.width - face.width - 60)
        // A name is what its owner typed, never markup.
        text: root.post?.name ?? ""
        size: Theme.small
        bold: true
        color: root.post?.isAdmin ? Theme.gold : root.post?.styled ? root.post?.nameColor : Theme.text
        direction: Label.Content
    }

    Rectangle {
        id: bubble

        objectName: root.post?.isAdmin ? "AdminPost" : "Post"
        anchors.top: sender.visible ? sender.bottom : parent.top
        anchors.topMargin: sender.visible ? 2 : 0
        x: root.onRight ? face.x - 10 - width : face.width + 10
        width: Math.min(Math.max(words.implicitWidth, when.implicitWidth) + 28,
                        root.width - face.width - 60)
        height: words.height + when.height + 20
        radius: 16
        border.width: 2
        border.color: root.post?.isAdmin ? Theme.gold : root.post?.styled ? root.post?.borderColor
                    : root.post?.isGuildMessage ? Theme.teal.bottom : Theme.hairline
        gradient: Gradient {
            GradientStop {
                position: 0
                color: root.post?.isAdmin ? "#3a2a10" : root.post?.styled ? root.post?.backColor : Theme.panelTop
            }
            GradientStop {
                position: 1
                color: root.post?.isAdmin ? "#241a08" : root.post?.styled ? root.post?.backColor2 : Theme.panelBottom
            }
        }

        Label {
            id: words

            objectName: "Message"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12; topMargin: 9 }
            // Plain text as it was typed.
            text: root.post?.text ?? ""
            wrap: true
            color: root.post?.styled ? root.post?.messageColor : Theme.text
            direction: Label.Content
            // Its lines start on the side where the message itself starts, in either language.
            horizontalAlignment: Typeface.IsRTL(text) === Tr.arabic ? Text.AlignLeft : Text.AlignRight
        }
        Label {
            id: when

            objectName: "Timestamp"
            anchors { right: parent.right; rightMargin: 12; top: words.bottom; topMargin: 2 }
            text: root.post?.timeAgo ?? ""
            size: Theme.tiny
            color: root.post?.styled ? root.post?.timestampColor : Theme.quiet
        }
        Picture {
            objectName: "GuildTag"
            visible: (root.post?.isGuildMessage ?? false) && !(root.post?.shiny ?? false)
            anchors { right: parent.right; top: parent.top; margins: -6 }
            width: 18
            height: 18
            name: "chat/guild_tag"
        }
        Picture {
            objectName: "Shine"
            visible: root.post?.shiny ?? false
            anchors { right: parent.right; top: parent.top; margins: -6 }
            width: 18
            height: 18
            name: "icons/star"
        }
    }

    Picture {
        objectName: "AdminSeal"
        visible: root.post?.isAdmin ?? false
        anchors { horizontalCenter: face.right; verticalCenter: face.bottom; horizontalCenterOffset: -6; verticalCenterOffset: -6 }
        width: 22
        height: 22
        name: "chat/admin_seal"
    }

    IconButton {
        objectName: "showActionButton"
        visible: root.post?.hasActions ?? false
        anchors.verticalCenter: bubble.verticalCenter
        x: root.onRight ? bubble.x - width - 4 : bubble.x + bubble.width + 4
        icon: "icons/more"
        size: 32
        onClicked: root.post?.ShowActions(mapToItem(null, 0, 0, width, height))
    }

    IconButton {
        objectName: "ReportButton"
        visible: root.post?.reportable ?? false
        anchors.verticalCenter: bubble.verticalCenter
        x: root.onRight ? bubble.x - width - 4 : bubble.x + bubble.width + 4
        icon: "icons/report"
        size: 28
        onClicked: root.post?.Report()
    }
}
