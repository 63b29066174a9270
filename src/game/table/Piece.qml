import QtQuick
import Pelmora.Engine

// A picture with its centre on a point of its parent.
Picture {
    property point at

    x: at.x - width / 2
    y: at.y - height / 2
}
