import QtQuick
import Pelmora.Framework

// Flips the chosen aspects of one item when the language runs against the way it was laid out.
// Its own anchors and its contents are mirrored as Mirrored does; turning it over is its own.
// Nothing is rewritten, so switching back restores it exactly. For a whole menu, use Mirrored.
Mirrored {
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

    // The language runs against the way it was laid out.
    readonly property bool flipNeeded: Tr.arabic === isLTR

    function flips(...aspects) {
        return flipNeeded && aspects.some(one => properties.includes(one))
    }

    flipped: flips(LTRUI.MinMaxOffset, LTRUI.AnchorAndPosition, LTRUI.AnchorPivotPosition)
    transform: Scale {
        origin.x: item.width * (item.flips(LTRUI.PivotX, LTRUI.AnchorPivotPosition)
                                ? 1 - item.pivotX : item.pivotX)
        xScale: item.flips(LTRUI.LocalRotationY) !== item.flips(LTRUI.InvertScaleX) ? -1 : 1
    }

    // Set apart from its own, so that either may flip without the other.
    Mirrored {
        id: body
        anchors.fill: parent
        flipped: item.flips(LTRUI.HorizontalLayoutFlip, LTRUI.GridLayoutFlip,
                            LTRUI.LayoutGroupChildAlignment)
    }
}
