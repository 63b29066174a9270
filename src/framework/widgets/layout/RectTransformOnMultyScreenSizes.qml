import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// Takes a phone's or a tablet's layout, by the shape that the screen has when it is made.
Item {
    property bool editRect: true
    property rect mobileRectData
    property rect iPadRectData
    // If given, only the one for this kind of screen is shown.
    property Item mobileObject
    property Item iPadObject

    Component.onCompleted: {
        const tallPhone = Device.canvas.height / Device.canvas.width > 1.8
        if (mobileObject) mobileObject.visible = tallPhone
        if (iPadObject) iPadObject.visible = !tallPhone
        if (!editRect) return
        const place = tallPhone ? mobileRectData : iPadRectData
        x = place.x
        y = place.y
        width = place.width
        height = place.height
    }
}
