import QtQuick
import Pelmora.Framework

// Lies exactly over a button that is elsewhere in the scene, and looks and sounds like it.
Pressable {
    id: bridge

    property Pressable targetButton
    // Badges and shadows reach a little beyond a button.
    readonly property real overhang: 12

    readonly property rect place: {
        if (!targetButton) return Qt.rect(0, 0, 0, 0)
        // Reading these makes the binding follow the button and everything that carries it.
        for (let item = targetButton; item; item = item.parent) void [item.x, item.y, item.scale]
        return targetButton.mapToItem(parent, 0, 0, targetButton.width, targetButton.height)
    }

    x: place.x
    y: place.y
    width: place.width
    height: place.height
    enabled: !!targetButton && targetButton.enabled && targetButton.visible
    clipIndex: targetButton?.clipIndex ?? -1
    shrinks: targetButton?.shrinks ?? false

    ShaderEffectSource {
        readonly property real zoom: bridge.width / (bridge.targetButton?.width || 1)
        readonly property var sharpSize: Qt.size(2 * width, 2 * height)

        anchors { fill: parent; margins: -bridge.overhang * zoom }
        sourceItem: bridge.targetButton
        sourceRect: Qt.rect(-bridge.overhang, -bridge.overhang, width / (zoom || 1),
                            height / (zoom || 1))
        textureSize: sharpSize
    }
}
