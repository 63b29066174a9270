import QtQuick
import Pelmora.Engine

// A baked picture, by default at the size of its drawing. An empty name shows nothing.
Image {
    property string name
    // Pictures are baked at twice their size in units.
    readonly property real naturalWidth: sourceSize.width / 2
    readonly property real naturalHeight: sourceSize.height / 2

    source: Art.url(name)
    width: naturalWidth
    height: naturalHeight
    fillMode: Image.PreserveAspectFit
    mipmap: true
}
