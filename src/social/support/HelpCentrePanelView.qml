pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

PopupView {
    id: view

    required property HelpCentrePanel self
    readonly property real listHeight: Math.min(room - contact.height - Theme.gap, 420)
    readonly property bool reading: self.articleTitle !== ""

    panel: self
    title: Tr.text("Support-Help-Title")
    tone: Theme.teal

    ContentList {
        objectName: "articlesParent"
        width: parent.width
        height: view.listHeight
        visible: !view.reading
        loading: view.self.loading
        failed: view.self.failed
        emptyIcon: "support/help"
        emptyText: Tr.text("Support-Help-Empty")
        model: view.self.articles
        onRetry: view.self.Retry()

        delegate: ListRow {
            required property SupportEntry item

            objectName: item?.objectName ?? ""
            width: ListView.view.width
            tappable: true
            icon: "support/article"
            text: item?.title ?? ""
            direction: Label.Content
            onClicked: item.Tap()

            Picture {
                width: 18
                height: 18
                name: "icons/chevron_right"
                mirror: Tr.arabic
                opacity: 0.7
            }
        }
    }

    // The open article, made only while it shows.
    Repeater {
        model: view.reading ? 1 : 0

        Flickable {
            objectName: "articleView"
            width: parent.width
            height: view.listHeight
            contentHeight: article.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: article

                width: parent.width
                spacing: Theme.gap

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 72
                    height: 72
                    name: "support/article"
                }
                Label {
                    objectName: "articleTitle"
                    width: parent.width
                    text: view.self.articleTitle
                    size: Theme.title
                    wrap: true
                    centered: true
                    direction: Label.Content
                }
                Label {
                    objectName: "articleBody"
                    width: parent.width
                    text: view.self.articleBody
                    wrap: true
                    direction: Label.Content
                    color: Theme.quiet
                }
                SlabButton {
                    objectName: "backToList"
                    anchors.horizontalCenter: parent.horizontalCenter
                    compact: true
                    text: Tr.text("Support-All-Articles")
                    onClicked: view.self.CloseArticle()
                }
            }
        }
    }

    SlabButton {
        id: contact

        objectName: "contactUs"
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "support/chat"
        text: Tr.text("Support-Contact")
        onClicked: view.self.ContactUs()
    }
}
