import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// Gives its parent other values upright than on its side:
//   ObjectPositions { OrientationElement { name: "width"; landscape: 300 } }
Item {
    default property list<OrientationElement> properties
    readonly property bool landscape: Device.landscape

    function updatePositions() {
        for (const element of Array.from(properties)) {
            element.portrait = element.portrait ?? parent[element.name]
            element.landscape = element.landscape ?? parent[element.name]
            parent[element.name] = landscape ? element.landscape : element.portrait
        }
    }

    visible: false
    onLandscapeChanged: updatePositions()
    Component.onCompleted: updatePositions()
}
