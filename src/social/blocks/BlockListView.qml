pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Account

PopupView {
    id: view

    required property BlockList self

    panel: self
    title: Tr.text("Blocks-Title")
    tone: Theme.ruby

    Label {
        objectName: "FailedNotice"
        width: parent.width
        visible: view.self.failed && !view.self.NoEntries
        text: Tr.text("Blocks-Failed")
        size: Theme.small
        wrap: true
        centered: true
        color: Theme.quiet
    }

    ContentList {
        objectName: "EntriesParent"
        width: parent.width
        height: Math.min(view.room, 460)
        loading: view.self.loading && view.self.NoEntries
        failed: view.self.failed && view.self.NoEntries
        emptyIcon: "icons/block"
        emptyText: Tr.text("Blocks-Empty")
        failedText: Tr.text("Blocks-Failed")
        model: view.self.EntriesParent
        onRetry: view.self.Retry()

        delegate: ListRow {
            id: row

            required property BlockedPlayerEntry item

            objectName: item?.objectName ?? ""
            width: ListView.view.width
            text: item?.DisplayName ?? ""
            direction: Label.Content

            leading: Avatar {
                objectName: "ProfileButton"
                size: 44
                avatarUrl: row.item?.AvatarUrl ?? ""
                userId: row.item?.UserId ?? ""

                TapHandler { onTapped: row.item.ProfileButton() }
            }

            IconButton {
                objectName: "UnblockButton"
                anchors.verticalCenter: parent.verticalCenter
                icon: "icons/unlock"
                tone: Theme.teal
                size: 40
                onClicked: row.item.UnblockButton()
            }
        }
    }
}
