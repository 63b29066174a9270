import QtQuick
import Pelmora.Engine

// A baked picture, by default at the size of its drawing. An empty name shows nothing. A large one
// is decoded off the main thread: its size is known from the start, and its pixels follow.
Image {
    property string name
    // Pictures are baked at twice their size in units.
    readonly property size baked: Art.size(name)
    readonly property real naturalWidth: baked.width / 2
    readonly property real naturalHeight: baked.height / 2

    source: Art.url(name)
    width: naturalWidth
    height: naturalHeight
    fillMode: Image.PreserveAspectFit
    mipmap: true
    // Small ones, such as the frames of a flip-book, would queue behind each other.
    asynchronous: baked.width * baked.height > 256 * 256
}
