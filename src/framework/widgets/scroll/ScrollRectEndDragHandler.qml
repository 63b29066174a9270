import QtQuick
import Pelmora.Framework

// Tells when the player begins and ends moving a list, with a finger or with the wheel.
QtObject {
    id: handler

    required property Flickable view
    // A flick that outlasts its drag is no longer the player's doing.
    property bool dragged: false
    readonly property bool held: view.dragging || (view.moving && !dragged)
    readonly property Connections link: Connections {
        target: handler.view
        function onDragStarted() { handler.dragged = true }
        function onMovementEnded() { handler.dragged = false }
    }

    signal beginDrag
    signal endDrag

    onHeldChanged: held ? beginDrag() : endDrag()
}
