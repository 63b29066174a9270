pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Account

// The gifts that wait: the sender above, a wrapped box for each gift in a carousel, and under it
// the button that opens the gift, or what may be done for its sender once it is open.
PopupView {
    id: view

    required property ReceiveGiftsPanel self
    readonly property int count: self.pages.count

    panel: self
    title: Tr.text("Received-Gifts-Title")
    tone: Theme.violet
    spacing: 6

    // The sender of the page in view.
    Item {
        objectName: "SenderHolder"
        width: parent.width
        height: 76
        visible: view.self.hasGifts
        clip: true

        Pressable {
            objectName: "SenderButton"
            y: view.self.headerY
            width: parent.width
            height: parent.height
            opacity: view.self.headerAlpha
            onClicked: view.self.OpenSender()

            Avatar {
                id: avatar
                objectName: "SenderPicture"
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                size: 52
                avatarUrl: view.self.senderAvatarUrl
                userId: view.self.senderUserId
                looksUpSeasonPass: true
            }
            Column {
                anchors {
                    left: avatar.right; leftMargin: 16; right: parent.right; rightMargin: 8
                    verticalCenter: parent.verticalCenter
                }
                Label {
                    width: parent.width
                    text: Tr.text("Received-Gifts-From")
                    size: Theme.small
                    color: Theme.quiet
                }
                Label {
                    objectName: "SenderName"
                    width: parent.width
                    text: Tr.isolate(view.self.senderName)
                    size: Theme.body
                    color: Theme.text
                }
            }
        }
    }

    // The gifts, one a page.
    Item {
        objectName: "GiftsHolder"
        width: parent.width
        height: 300
        visible: view.self.hasGifts

        Flickable {
            id: scroll

            objectName: "Scroll"
            anchors.fill: parent
            clip: true
            contentWidth: width * Math.max(1, view.count)
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            interactive: view.count > 1
            boundsBehavior: Flickable.StopAtBounds
            // 0 to 1 across the pages, from the right in Arabic.
            readonly property real range: Math.max(1, contentWidth - width)

            onContentXChanged: {
                if (dragging || flicking)
                    view.self.Scrolled(Tr.arabic ? 1 - contentX / range : contentX / range)
            }
            onDragEnded: {
                cancelFlick()
                view.self.Snap()
            }

            Binding on contentX {
                when: !scroll.dragging && !scroll.flicking
                value: (Tr.arabic ? 1 - view.self.scrollPosition : view.self.scrollPosition)
                       * Math.max(0, scroll.contentWidth - scroll.width)
            }

            Row {
                Repeater {
                    model: view.self.pages

                    Item {
                        id: page

                        required property ReceivedGift item

                        objectName: "ReceivedGift_" + page.item.GiftUID
                        width: scroll.width
                        height: scroll.height

                        // Where the box rests, and how far it has risen from there.
                        readonly property real rest: 150

                        Picture {
                            objectName: "BoxShadow"
                            x: (parent.width - width) / 2
                            // The ground that an opened box comes down to.
                            y: page.rest + 137 - height / 2
                            width: 100
                            height: 28
                            name: "gift_box/shadow"
                            opacity: page.item.shadowAlpha
                            scale: page.item.shadowScale
                        }
                        GiftBoxArt {
                            objectName: "GiftBoxElement"
                            width: 124
                            height: 124
                            x: (parent.width - width) / 2
                            y: page.rest - height / 2 - page.item.boxY
                            tint: page.item.tint
                            glowAlpha: page.item.glowShown ? page.item.glowAlpha : 0
                            lidAlpha: page.item.lidAlpha
                            lidY: page.item.lidY
                            wrapped: true
                            unwrapped: page.item.unwrapped
                        }
                        ReceivedGiftPackage {
                            gift: page.item
                            width: 110
                            height: 143
                            x: (parent.width - width) / 2
                            y: page.rest + 75 - height / 2 - page.item.packageY
                            visible: page.item.packageShown
                            scale: page.item.packageScale
                        }
                    }
                }
            }
        }

        Row {
            objectName: "NavigationParent"
            anchors.fill: parent
            visible: view.self.navigationShown

            IconButton {
                objectName: "PrevButton"
                anchors.verticalCenter: parent.verticalCenter
                icon: "icons/chevron_left"
                directional: true
                enabled: view.self.prevInteractable
                opacity: enabled ? 1 : 0.35
                onClicked: view.self.Navigate(view.self.currentIndex - 1)
            }
            Item { width: parent.width - 2 * Theme.target; height: 1 }
            IconButton {
                objectName: "NextButton"
                anchors.verticalCenter: parent.verticalCenter
                icon: "icons/chevron_right"
                directional: true
                enabled: view.self.nextInteractable
                opacity: enabled ? 1 : 0.35
                onClicked: view.self.Navigate(view.self.currentIndex + 1)
            }
        }
    }

    // A dot for each page; the one in view stands tallest.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 12
        spacing: 5
        visible: view.self.hasGifts && view.count > 1

        Repeater {
            model: view.count

            Rectangle {
                required property int index

                objectName: "Indicator"
                anchors.verticalCenter: parent.verticalCenter
                width: 15
                height: view.self.indicatorHeights[index] ?? 5
                radius: height / 2
                color: height > 8 ? Theme.gold : Theme.quiet
            }
        }
    }

    // Open the gift, or, once open, what may be done for its sender.
    Item {
        objectName: "OpenGiftRectTransform"
        width: parent.width
        height: 70
        visible: view.self.hasGifts
        clip: true

        SlabButton {
            objectName: "OpenGiftButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8 - view.self.openBlockY - 15
            visible: view.self.openBlockShown
            width: 200
            tone: Theme.brass
            text: Tr.text("Received-Gifts-Open")
            onClicked: view.self.OpenGift()
        }
        Row {
            id: interactions

            readonly property int shown: 1 + (view.self.addFriendShown ? 1 : 0)
                                         + (view.self.likeShown ? 1 : 0)
            readonly property real cell: (width - spacing * (shown - 1)) / shown

            objectName: "InteractionsRectTransform"
            x: 0
            y: 8 - view.self.afterBlockY - 15
            width: parent.width
            visible: view.self.afterBlockShown
            spacing: 6

            SlabButton {
                objectName: "AddFriendButton"
                visible: view.self.addFriendShown
                width: interactions.cell
                compact: true
                size: Theme.small
                icon: "icons/add_friend"
                tone: Theme.teal
                text: Tr.text("Received-Gifts-Add-Friend")
                enabled: view.self.addFriendInteractable
                onClicked: view.self.AddFriend()
            }
            SlabButton {
                objectName: "LikeButton"
                visible: view.self.likeShown
                width: interactions.cell
                compact: true
                size: Theme.small
                icon: "icons/heart"
                tone: Theme.ruby
                text: Tr.text("Received-Gifts-Like")
                enabled: view.self.likeInteractable
                onClicked: view.self.Like()
            }
            SlabButton {
                objectName: "GiftBackButton"
                width: interactions.cell
                compact: true
                size: Theme.small
                icon: "icons/gift"
                tone: Theme.brass
                text: Tr.text("Received-Gifts-Gift-Back")
                onClicked: view.self.GiftBack()
            }
        }
    }

    // With nothing to open.
    Column {
        objectName: "NoGiftsHolder"
        width: parent.width
        visible: !view.self.hasGifts
        spacing: Theme.gap

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            name: "gift_box/closed"
        }
        Label {
            width: parent.width
            wrap: true
            centered: true
            color: Theme.quiet
            text: Tr.text("Received-Gifts-None")
        }
    }
}
