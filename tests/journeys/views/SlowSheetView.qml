import QtQuick
import Pelmora.Framework

// Enough cells that making them takes several frames' share, all on the screen.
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
