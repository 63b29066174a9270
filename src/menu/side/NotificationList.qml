pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu
import Pelmora.Social

// The side menu's notification block: a header that unfolds into the list.
Item {
    id: block

    required property SidebarMenu menu
    readonly property real collapsedHeight: header.height
    readonly property bool empty: menu.notificationElements.count === 0 && menu.guildElements.count === 0

    Blocker {
        objectName: "fadeObject"
        visible: block.menu.expansion > 0
        onClicked: block.menu.ExpandNotificationsList()
    }
    ListRow {
        id: header

        objectName: "notificationHolder"
        width: block.width
        height: 60
        tappable: true
        selected: true
        icon: "icons/bell"
        text: Tr.text("Notifications")
        onClicked: block.menu.ExpandNotificationsList()

        Badge { count: block.menu.unread }
        Picture {
            width: 18
            height: 23
            name: "icons/chevron_right"
            mirror: Tr.arabic
            rotation: (Tr.arabic ? -90 : 90) * block.menu.expansion
        }
    }
    // The list is made each time it unfolds, and so always opens at its top.
    Repeater {
        model: block.menu.expansion > 0 ? 1 : 0

        Rectangle {
            objectName: "notificationList"
            y: header.height + 6
            width: block.width
            height: Math.min(list.contentHeight, block.height - y) * block.menu.expansion
            radius: Theme.radius
            color: Theme.groundBottom
            border { width: 1; color: Theme.hairline }
            clip: true

            Blocker {}
            ScrollColumn {
                id: list

                anchors.fill: parent
                padding: Theme.gap
                spacing: 0

                Label {
                    objectName: "noNotificationLabel"
                    width: parent.width
                    height: 90
                    visible: block.empty
                    text: Tr.text("Notifications-None")
                    centered: true
                    color: Theme.quiet
                }
                Repeater {
                    model: block.menu.notificationElements

                    NotificationRow { width: list.width - 2 * list.padding }
                }
                // It clears the rows above it: a guild's rows below go only by their own answers,
                // which the server hears.
                SlabButton {
                    objectName: "ClearAllButton"
                    width: parent.width
                    visible: block.menu.notificationElements.count > 0
                    compact: true
                    tone: Theme.plum
                    text: Tr.text("Notifications-Clear")
                    onClicked: block.menu.ClearAll()
                }
                Repeater {
                    model: block.menu.guildElements

                    GuildNoticeRowView { width: list.width - 2 * list.padding }
                }
            }
        }
    }
}
