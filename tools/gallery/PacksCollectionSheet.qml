pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// Collections and the cosmetics of one, owned and not.
SectionFrame {
    id: sheet

    property var collections: []
    property var previews: []

    title: Tr.pick("Collections", "المجموعات")

    Flow {
        width: parent.width
        spacing: 4

        Repeater {
            model: sheet.collections

            CollectionCard {
                required property var modelData
                width: 140
                height: 150
                item: modelData
            }
        }
        Repeater {
            model: sheet.previews

            CollectionTile {
                required property var modelData
                width: 104
                height: 104
                item: modelData
            }
        }
    }
}
