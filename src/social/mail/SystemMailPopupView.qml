pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

PopupView {
    id: view

    required property SystemMailPopup self
    readonly property real listHeight: Math.min(room, 460)

    panel: self
    title: Tr.text("Mail-Title")
    tone: Theme.teal

    ContentList {
        objectName: "mailListObject"
        width: parent.width
        height: view.listHeight
        visible: !view.self.messageViewObject
        emptyIcon: "mail/empty"
        emptyText: Tr.text("Mail-Empty")
        model: view.self.mailList

        delegate: ListRow {
            id: row

            required property SystemMailElement item

            // A row that is leaving has no item any more.
            objectName: item?.objectName ?? ""
            width: ListView.view.width
            tappable: true
            icon: item?.rewardIcon ? "mail/envelope_gift" : "mail/envelope"
            text: item?.title ?? ""
            direction: Label.Content
            detail: item?.body ?? ""
            onClicked: item.Tap()

            Badge {
                objectName: "unreadMark"
                anchors.verticalCenter: parent.verticalCenter
                dot: true
                visible: row.item?.unread ?? false
            }

            Picture {
                objectName: "rewardIcon"
                width: 26
                height: 26
                visible: row.item?.rewardIcon ?? false
                name: "icons/gift"
            }
            Picture {
                width: 18
                height: 18
                name: "icons/chevron_right"
                mirror: Tr.arabic
                opacity: 0.7
            }
        }
    }

    // The open letter, made only while it shows.
    Repeater {
        model: view.self.messageViewObject ? 1 : 0

        Flickable {
            objectName: "messageViewObject"
            width: parent.width
            height: view.listHeight
            contentHeight: letter.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: letter

                width: parent.width
                spacing: Theme.gap

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 72
                    height: 72
                    name: "mail/envelope_open"
                }
                Label {
                    objectName: "messageViewTitleText"
                    width: parent.width
                    text: view.self.messageViewTitleText
                    size: Theme.title
                    wrap: true
                    centered: true
                    direction: Label.Content
                }
                Label {
                    objectName: "messageViewBodyText"
                    width: parent.width
                    text: view.self.messageViewBodyText
                    wrap: true
                    direction: Label.Content
                    color: Theme.quiet
                }
                Flow {
                    objectName: "rewardsParent"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, childrenRect.width)
                    spacing: Theme.gap
                    visible: view.self.rewardsParent

                    Repeater {
                        model: view.self.rewards

                        RewardTile {
                            required property GenericRewardItem item

                            tile: item
                            width: 88
                            height: 116
                        }
                    }
                }
            }
        }
    }
}
