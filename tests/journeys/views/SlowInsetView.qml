import QtQuick
import Pelmora.Framework

// As the slow sheet, inside another screen's slot.
Grid {
    required property QtObject self

    columns: 15

    Repeater {
        model: 300

        Label {
            required property int index

            objectName: "Row" + index
            width: 30
            height: 30
            size: Theme.tiny
            text: index
        }
    }
}
