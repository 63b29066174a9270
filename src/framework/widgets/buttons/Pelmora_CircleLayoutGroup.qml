import QtQuick
import Pelmora.Framework

// Turns its children like spokes about its centre. A child whose `ignoreLayout` is set is left be.
Item {
    id: circle

    enum RotateDirections { Clockwise, Counterclockwise }

    // Degrees added to each slice.
    property real offsetAngel: 0
    property bool useSliceCount: false
    property real sliceCount: 1
    property int rotateDirection: Pelmora_CircleLayoutGroup.Clockwise

    readonly property var childs: Array.from(children).filter(
        child => !child.ignoreLayout && !(child instanceof Repeater))
    readonly property real step: (360 / (useSliceCount ? sliceCount : childs.length) + offsetAngel)
        * (rotateDirection === Pelmora_CircleLayoutGroup.Clockwise ? 1 : -1)

    function updateGrid() {
        childs.forEach((child, i) => {
            child.transformOrigin = Item.Bottom
            child.x = Qt.binding(() => (circle.width - child.width) / 2)
            child.y = Qt.binding(() => circle.height / 2 - child.height)
            child.rotation = Qt.binding(() => circle.step * i)
        })
    }

    onChildsChanged: updateGrid()
    Component.onCompleted: updateGrid()
}
