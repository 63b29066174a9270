import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A picture and a figure side by side: a price, a reward, a time left.
Row {
    id: amount

    property string icon: "icons/coin"
    property alias text: figure.text
    property alias size: figure.size
    property alias color: figure.color
    property alias direction: figure.direction

    spacing: Math.round(size * 0.3)

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(amount.size * 1.45)
        height: width
        visible: name !== ""
        name: amount.icon
    }

    Label {
        id: figure
        anchors.verticalCenter: parent.verticalCenter
        direction: Label.Content
    }
}
