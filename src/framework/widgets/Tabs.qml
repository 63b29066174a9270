pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Framework

// A row of pages to choose from. Each entry of `model` is a text or {text, name, count, dot}, where
// `name` is the tab's object name. It only asks: whoever handles `picked` changes `currentIndex`.
Well {
    id: tabs

    property var model: []
    property int currentIndex: 0
    property alias tone: marker.tone
    readonly property real tabWidth: (width - 8) / Math.max(1, model.length)

    signal picked(int index)

    implicitWidth: 320
    implicitHeight: 52
    radius: 16

    Slab {
        id: marker

        property real place: tabs.currentIndex

        anchors { left: parent.left; leftMargin: 4 + place * tabs.tabWidth }
        y: 4
        width: tabs.tabWidth
        height: tabs.height - 8
        visible: tabs.currentIndex >= 0
        radius: Theme.smallRadius
        lip: 3
        Behavior on place { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
    }

    Row {
        anchors { fill: parent; margins: 4 }

        // Counted rather than listed, so that a new text or count does not rebuild the tabs.
        Repeater {
            model: tabs.model.length

            Pressable {
                id: tab

                required property int index
                readonly property var entry: tabs.model[index] ?? ""
                readonly property string text: entry.text ?? entry
                readonly property bool current: index === tabs.currentIndex

                objectName: entry.name ?? "Tab" + index
                width: tabs.tabWidth
                height: tabs.height - 8
                clipIndex: 1
                onClicked: tabs.picked(index)

                Label {
                    id: caption
                    objectName: "Caption"
                    anchors { fill: parent; leftMargin: 6; rightMargin: 6; bottomMargin: 2 }
                    text: tab.text
                    // Four tabs and more share a phone's width: their names take the small size.
                    size: tabs.model.length > 3 ? Theme.small : Theme.body
                    // A name longer than its tab takes two lines rather than shrinking out of reach.
                    wrap: measure.advanceWidth > width
                    maxLines: 2
                    centered: true
                    color: tab.current ? marker.paint(marker.shown.text) : enabled ? Theme.quiet : Theme.faint
                    shadow: tab.current ? marker.paint(marker.shown.textShadow) : "transparent"
                }

                TextMetrics {
                    id: measure
                    font: Typeface.Of(caption.size, true)
                    text: tab.text
                }
                Badge {
                    anchors { right: parent.right; top: parent.top; topMargin: -9 }
                    count: tab.entry.count ?? 0
                    dot: tab.entry.dot ?? false
                }
            }
        }
    }
}
