pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// The threads chat's list, newest first under the pinned ones, and the sheet that opens a thread.
SectionView {
    id: view

    required property ChatThreadUi self

    panel: self
    title: Tr.text("Threads-Title")
    scrollRect: null

    actions: SlabButton {
        objectName: "NewThreadButton"
        compact: true
        icon: "icons/edit"
        text: Tr.text("Threads-New")
        onClicked: view.self.OpenNewThread()
    }

    ContentList {
        objectName: "ThreadsList"
        anchors.fill: parent
        spacing: Theme.gap / 2
        loading: view.self.loading
        failed: view.self.failed
        emptyIcon: "icons/chat"
        emptyText: Tr.text("Threads-Empty")
        model: view.self.threads
        // A row that scrolls out is taken up by the one that scrolls in.
        reuseItems: true
        onRetry: view.self.Retry()

        delegate: ThreadRow {
            required property ThreadElement item

            element: item
            width: ListView.view.width
        }
    }

    // The sheet rises from the bottom over a darkening backdrop.
    Item {
        id: sheetLayer

        objectName: "NewThreadPopup"
        parent: view
        anchors.fill: parent
        visible: shown > 0
        z: 10

        property real shown: view.self.newThreadOpen ? 1 : 0

        Behavior on shown {
            NumberAnimation {
                duration: view.self.newThreadOpen ? 200 : 150
                easing { type: Easing.Bezier; bezierCurve: Curves.accelerateEase }
            }
        }

        Shade {
            strength: 0.65
            presence: sheetLayer.shown
            onTapped: view.self.CloseNewThread()
        }

        Panel {
            id: sheet

            anchors { left: parent.left; right: parent.right }
            y: parent.height - height * sheetLayer.shown
            height: sheetColumn.height + 2 * Theme.margin
            radius: 24

            Column {
                id: sheetColumn

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
                spacing: Theme.gap

                Label {
                    width: parent.width
                    text: Tr.text("Threads-New")
                    size: Theme.title
                    bold: true
                }
                TextField {
                    objectName: "NewThreadTitle"
                    width: parent.width
                    field: view.self.titleInput
                    onAccepted: view.self.CreateThreadPressed()
                }
                SlabButton {
                    objectName: "CreateThreadButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    enabled: view.self.titleInput.text.trim() !== ""
                    text: Tr.text("Threads-Create")
                    onClicked: view.self.CreateThreadPressed()
                }
            }
        }
    }
    Binding { target: view.self.titleInput; property: "placeholder"; value: Tr.text("Threads-Title-Hint") }
}
