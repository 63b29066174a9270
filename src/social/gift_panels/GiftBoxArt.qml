import QtQuick
import Pelmora.Engine
import Pelmora.Economy

// A gift box drawn from its parts, each tinted with `tint`: the back with its inside, a glow, the
// front and the lid, and a brass ribbon with a bow. `package` lies between the back and the front.
// The ribbon ties itself when `wrapped` turns on and comes undone when `unwrapped` does.
Item {
    id: box

    property color tint: "#e0456a"
    property real backFilledAlpha: 1
    property real glowAlpha: 0
    property real lidAlpha: 1
    // Upwards, in the box's units: 80 hovers above it, 0 closes it.
    property real lidY: 0
    property bool wrapped: true
    property bool unwrapped: false
    // Where what goes into the box is drawn.
    readonly property alias inside: inside
    readonly property real unit: width / 160

    implicitWidth: 160
    implicitHeight: 160

    TintedSprite {
        objectName: "BackEmpty"
        anchors.fill: parent
        picture: "gift_box/back_empty"
        tint: box.tint
        zoom: box.unit
    }
    TintedSprite {
        objectName: "BackFilled"
        anchors.fill: parent
        picture: "gift_box/back_filled"
        tint: box.tint
        zoom: box.unit
        opacity: box.backFilledAlpha
    }
    Item {
        id: inside
        anchors.fill: parent
    }
    Picture {
        objectName: "Glow"
        anchors {
            horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter
            bottomMargin: -parent.height * 0.12
        }
        width: parent.width * 1.15
        height: width
        name: "gift_box/glow"
        opacity: box.glowAlpha
    }
    TintedSprite {
        objectName: "Front"
        anchors.fill: parent
        picture: "gift_box/front"
        tint: box.tint
        zoom: box.unit
    }
    Picture {
        objectName: "FrontRibbon"
        anchors.fill: parent
        name: "gift_box/front_ribbon"
        opacity: ribbon.tied * (1 - ribbon.undone)
        scale: 0.6 + 0.4 * ribbon.tied
        transformOrigin: Item.Bottom
    }
    Item {
        objectName: "Lid"
        width: parent.width
        height: parent.height
        y: -box.lidY * box.unit
        opacity: box.lidAlpha

        TintedSprite {
            anchors.fill: parent
            picture: "gift_box/lid"
            tint: box.tint
            zoom: box.unit
        }
        Picture {
            anchors.fill: parent
            name: "gift_box/lid_ribbon"
            opacity: ribbon.tied * (1 - ribbon.undone)
        }
        Picture {
            objectName: "Bow"
            x: parent.width * 0.3
            y: parent.height * (0.1 - 0.5 * ribbon.undone)
            width: parent.width * 0.4
            height: width * 0.75
            name: "gift_box/bow"
            scale: ribbon.tied
            opacity: 1 - ribbon.undone
            transformOrigin: Item.Bottom
            rotation: ribbon.undone * -35
        }
    }

    // How far the ribbon is tied, and how far it has come undone.
    QtObject {
        id: ribbon
        objectName: "GiftWrap"
        property real tied: box.wrapped ? 1 : 0
        property real undone: box.unwrapped ? 1 : 0
        Behavior on tied {
            enabled: box.wrapped
            NumberAnimation { duration: 450; easing.type: Easing.OutBack }
        }
        Behavior on undone {
            enabled: box.unwrapped
            NumberAnimation { duration: 500; easing.type: Easing.InQuad }
        }
    }
}
