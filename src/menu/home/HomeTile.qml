import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

// A door of the home screen, with its lock and its badges. A low one sets its picture beside its
// caption.
Tile {
    id: tile

    required property HomeButton button
    required property string name
    property string caption
    property string picture
    property bool isNew: false
    // The button goes before its view when the menu is left.
    readonly property bool locked: !!button && button.unlockText !== ""
    readonly property bool low: height < 80

    objectName: name
    text: locked || low ? "" : caption
    icon: locked || low ? "" : picture
    size: height > 130 ? Theme.title : width < 125 ? Theme.small : Theme.body
    dot: !!button && button.indicator && !locked
    shrinks: !locked
    onClicked: if (button) button.Press()

    Row {
        anchors.centerIn: parent
        visible: tile.low && !tile.locked
        spacing: Theme.gap

        Picture { width: 44; height: 44; name: tile.low ? tile.picture : "" }
        Label {
            height: 44
            text: tile.low ? tile.caption : ""
            // The tile's tone is its slab's, which may not be set yet while the view is being made.
            shadow: tile.tone ? tile.tone.textShadow : "transparent"
        }
    }

    GateLock { button: tile.button; name: tile.name }

    NewTag {
        objectName: tile.name + "New"
        anchors { left: parent.left; top: parent.top; leftMargin: 8; topMargin: -7 }
        visible: tile.isNew
    }
}
