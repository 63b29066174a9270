import QtQuick
import Pelmora.Framework

// Takes the size of its visible children, which it keeps stacked from its top edge.
Item {
    id: fitter

    default property alias content: body.data
    property bool fitHorizontal: false
    property bool fitVertical: true
    property real leftPadding: 0
    property real rightPadding: 0
    property real topPadding: 0
    property real bottomPadding: 0

    readonly property var shown: Array.from(body.children).filter(child => child.visible)
    readonly property real firstY: shown.length ? Math.min(...shown.map(child => child.y)) : 0

    function furthest(edgeOf) { return Math.max(0, ...shown.map(edgeOf)) }

    implicitWidth: fitHorizontal ? furthest(c => leftPadding + c.x + c.width) + rightPadding : 0
    implicitHeight: fitVertical ? furthest(c => body.y + c.y + c.height) + bottomPadding : 0

    Item {
        id: body
        x: fitter.fitHorizontal ? fitter.leftPadding : 0
        y: fitter.fitVertical ? fitter.topPadding - fitter.firstY : 0
        width: fitter.fitHorizontal ? 0 : fitter.width
        height: fitter.fitVertical ? 0 : fitter.height
    }
}
