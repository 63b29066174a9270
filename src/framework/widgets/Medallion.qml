import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A picture set in a glowing star, to head a message.
Item {
    id: medallion

    property alias icon: picture.name
    property real size: 124

    implicitWidth: size
    implicitHeight: size

    Picture {
        anchors.fill: parent
        name: "widgets/medallion"
    }

    Picture {
        id: picture
        anchors { fill: parent; margins: medallion.width * 0.26 }
    }
}
