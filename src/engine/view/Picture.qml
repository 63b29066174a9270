import QtQuick
import Pelmora.Engine

// A baked picture, by default at the size of its drawing. An empty name shows nothing. A large one
// is decoded off the main thread: its size is known from the start, and its pixels follow.
Image {
    property string name
    // Pictures are baked at twice their size in units.
    readonly property size bakedSize: Art.size(name)
    readonly property real naturalWidth: bakedSize.width / 2
    readonly property real naturalHeight: bakedSize.height / 2

    source: name === "" ? "" : "image://art/" + name
    width: naturalWidth
    height: naturalHeight
    // Finer pixels than the screen shows would only be filtered away. Qt multiplies this by the
    // display's own ratio.
    sourceSize: Art.decodedSize(bakedSize, Qt.size(width, height), Device.pixelsPerUnit)
    fillMode: Image.PreserveAspectFit
    // Decoded no finer than drawn, a picture needs no smaller copies: they would cost a third more
    // memory and a longer upload, and a sampler state of their own in the renderer.
    mipmap: false
    // Small ones, such as the frames of a flip-book, would queue behind each other.
    asynchronous: bakedSize.width * bakedSize.height > 256 * 256
}
