import QtQuick
import Pelmora.Engine
import Pelmora.MatchUi

// A gift in flight and at its seat. What is thrown in anger spins and hits the face.
Item {
    id: root

    required property ShownGift gift
    property point start
    property point seat
    property real portrait
    // The side of the seat on which the board lies: 1 for its right.
    property int inwards: 1

    readonly property bool splats: gift.giftTemplate === "tomato"
    readonly property bool hits: splats || gift.giftTemplate === "slipper"
    readonly property bool sticker: gift.anchor === ShownGift.Sticker
    // In portraits, from the middle of the seat.
    readonly property point place: sticker ? Qt.point(0.1 * inwards, -0.35)
        : gift.anchor === ShownGift.Top ? Qt.point(0, -0.62)
        : hits ? Qt.point(0.1 * inwards, -0.05)
        : Qt.point((gift.oriented ? -0.48 : 0.56) * inwards, 0.14)
    // Runs from 0 to 1 once it has landed.
    property real beat: gift.playing ? 1 : 0
    property real pulse
    readonly property real wobble: Math.sin(beat * 6 * Math.PI) * (1 - beat)

    objectName: "Gift" + gift.atSeat + "_" + gift.giftTemplate
    width: portrait * (sticker ? 1.35 : hits ? 0.95 : 0.66)
    height: width
    x: start.x + (seat.x + place.x * portrait - start.x) * gift.flight - width / 2
    y: start.y + (seat.y + place.y * portrait - start.y) * gift.flight - height / 2
    scale: gift.scale * (1 + 0.25 * wobble + (sticker ? 0.08 * pulse : 0))
    rotation: hits && !gift.playing ? 720 * gift.flight : splats ? 0 : (hits ? 45 : 14) * wobble
    opacity: gift.alpha

    Behavior on beat { NumberAnimation { duration: 1200 } }
    SequentialAnimation on pulse {
        running: root.sticker
        loops: Animation.Infinite

        NumberAnimation { to: 1; duration: 220; easing.type: Easing.OutQuad }
        NumberAnimation { to: -1; duration: 380; easing.type: Easing.InOutQuad }
    }

    Picture {
        anchors.fill: parent
        mirror: root.gift.oriented && root.inwards < 0
        name: root.gift.picture + (root.splats && root.gift.playing ? "_splat" : "")
    }
}
