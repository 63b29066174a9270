pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine

// One layer of a marble's skeletal effects, around this item's origin.
Item {
    id: root

    required property var skeletons
    required property real zoom

    Repeater {
        model: root.skeletons

        SkeletonView {
            required property Skeleton modelData

            skeleton: modelData
            zoom: root.zoom
        }
    }
}
