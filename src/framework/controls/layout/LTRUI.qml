import QtQuick
import Pelmora.Framework

// Flips the chosen aspects of one item when the language runs against the way it was laid out.
// Nothing is rewritten, so switching back restores it exactly. For a whole menu, use Mirrored.
Item {
    id: item

    enum Property {
        MinMaxOffset, HorizontalLayoutFlip, GridLayoutFlip, LocalRotationY, InvertScaleX,
        AnchorAndPosition, PivotX, LayoutGroupChildAlignment, AnchorPivotPosition
    }

    default property alias content: body.data
    property var properties: []
    property bool isLTR: true
    // The point that it is scaled about, as a share of its width.
    property real pivotX: 0.5

    readonly property bool flipped: Tr.arabic === isLTR

    function flips(...aspects) { return flipped && aspects.some(one => properties.includes(one)) }

    LayoutMirroring.enabled: flips(LTRUI.MinMaxOffset, LTRUI.AnchorAndPosition,
                                   LTRUI.AnchorPivotPosition)
    transform: Scale {
        origin.x: item.width * (item.flips(LTRUI.PivotX, LTRUI.AnchorPivotPosition)
                                ? 1 - item.pivotX : item.pivotX)
        xScale: item.flips(LTRUI.LocalRotationY) !== item.flips(LTRUI.InvertScaleX) ? -1 : 1
    }

    Item {
        id: body
        anchors.fill: parent
        LayoutMirroring.enabled: item.flips(LTRUI.HorizontalLayoutFlip, LTRUI.GridLayoutFlip,
                                            LTRUI.LayoutGroupChildAlignment)
        LayoutMirroring.childrenInherit: true
    }
}
