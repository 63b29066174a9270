import QtQuick
import Pelmora.MatchUi

// Moves, scales and fades what it holds as `graphic` says. Qt multiplies opacities down the tree,
// so a graphic that must not fade with another is shown beside it, not inside it.
Item {
    id: root

    required property Graphic graphic

    visible: graphic?.active ?? false
    opacity: graphic?.alpha ?? 0
    transform: [
        Scale {
            origin.x: root.width / 2
            origin.y: root.height / 2
            xScale: root.graphic ? root.graphic.scale * root.graphic.scaleX : 1
            yScale: root.graphic ? root.graphic.scale * root.graphic.scaleY : 1
        },
        Rotation {
            origin.x: root.width / 2
            origin.y: root.height / 2
            angle: root.graphic?.rotation ?? 0
        },
        Translate {
            x: root.graphic?.x ?? 0
            y: root.graphic?.y ?? 0
        }
    ]
}
