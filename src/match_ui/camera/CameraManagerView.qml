import QtQuick
import Pelmora.MatchUi

MouseArea {
    required property CameraManager self

    onPressed: mouse => self.Press(Qt.point(mouse.x, mouse.y))
    onPositionChanged: mouse => self.Move(Qt.point(mouse.x, mouse.y))
    onReleased: self.Release()
    onCanceled: self.Release()
    // A notch of the wheel is 120.
    onWheel: wheel => self.Pinch(Qt.point(wheel.x, wheel.y), 1.16 ** (wheel.angleDelta.y / 120))
}
