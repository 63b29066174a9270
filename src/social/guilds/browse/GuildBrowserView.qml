pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// The browse page of the guild section: search by id, the filter, and the list that shows.
Item {
    id: page

    required property GuildBrowser self
    readonly property GuildBrowser browser: self

    Row {
        id: top
        objectName: "BrowseTop"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.gap

        TextField {
            objectName: "SearchInputField"
            width: top.width - search.width - filter.width - 2 * top.spacing
            field: page.browser.searchInputField
            icon: "icons/search"
        }
        IconButton {
            id: search
            objectName: "SearchButton"
            icon: "icons/search"
            tone: Theme.teal
            onClicked: page.browser.SearchButton()
        }
        IconButton {
            id: filter
            objectName: "FilterButton"
            icon: "icons/settings"
            tone: Theme.violet
            onClicked: page.browser.OpenFilter()
        }
    }

    Label {
        id: caption
        objectName: "ShownList"
        anchors { left: parent.left; right: parent.right; top: top.bottom; topMargin: Theme.gap }
        text: Tr.text("Guild-List-" + page.browser.shownList)
        size: Theme.small
        color: Theme.quiet
    }

    ListView {
        id: list
        objectName: "GuildList"
        anchors { left: parent.left; right: parent.right; top: caption.bottom; topMargin: Theme.gap; bottom: create.top; bottomMargin: Theme.gap }
        spacing: Theme.gap
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        bottomMargin: 6
        model: page.browser.rows
        delegate: GuildRow { width: list.width }

        // 1 at the top and 0 at the bottom, beyond them while pulled.
        function position() {
            const room = contentHeight - height
            if (room <= 0) return contentY < originY ? 1 + (originY - contentY) / height : (contentY > originY ? -1 : 1)
            return 1 - (contentY - originY) / room
        }
        onDraggingChanged: if (!dragging) page.browser.EndDrag()
        onContentYChanged: page.browser.ScrollMoved(position())

        ScrollMark { view: list }
        Spinner {
            objectName: "ScrollLoading"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
            size: 36
            visible: page.browser.scrollLoading && !page.browser.noGuildFound
        }
    }
    // Rows that do not show (the player's own guild, one that is gone) do not count.
    ContentState {
        objectName: "NoGuildFound"
        anchors.fill: list
        visible: page.browser.noGuildFound
        loading: page.browser.scrollLoading
        failed: page.browser.failed
        empty: true
        emptyIcon: "icons/guild"
        emptyText: Tr.text("Guild-None-Found")
        onRetry: page.browser.Retry()
    }

    SlabButton {
        id: create
        objectName: "createButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        tone: Theme.brass
        icon: "icons/guild"
        text: Tr.text("Guild-Create-Button")
        onClicked: page.self.Create()
    }
}
