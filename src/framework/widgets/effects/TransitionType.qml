import QtQuick
import Pelmora.Framework

// One animation of an EntranceTransition. `from` and `to` are a point, degrees or a scale.
SequentialAnimation {
    id: type

    enum Kind { Translate, Rotate, Scale }

    property int transition: TransitionType.Translate
    property var from
    property var to
    property real seconds: 0.3
    // Only counts on the last of a list, where it repeats the whole list.
    property bool repeat: false
    property Item element

    function reset() { element[motion.property] = motion.from }

    PropertyAnimation {
        id: motion

        // Of all the ways to turn to the end, the shortest.
        readonly property real turn: ((type.to - type.from) % 360 + 540) % 360 - 180

        target: type.element
        property: ["offset", "rotation", "scale"][type.transition]
        from: type.from
        to: type.transition === TransitionType.Rotate ? type.from + turn : type.to
        duration: type.seconds * 1000
        easing.type: Easing.Bezier
        easing.bezierCurve: [Curves.accelerateEase, [0, 0, 1, 1, 1, 1],
                             Curves.standardEaseIn][type.transition]
    }
}
