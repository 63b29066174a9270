import QtQuick
import Pelmora.Engine

Item {
    required property QtObject self

    ViewSlot {
        objectName: "Slot"
        anchors.fill: parent
        screen: parent.self.inset
    }
}
