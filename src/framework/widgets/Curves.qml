pragma Singleton
import QtQuick

// The rising curves of `PelmorAnimationCurves`, for `easing.bezierCurve`.
QtObject {
    readonly property var standardEaseIn: [0.4, 0, 0.2, 1, 1, 1]
    readonly property var accelerateEase: [0, 0, 0.2, 1, 1, 1]
}
