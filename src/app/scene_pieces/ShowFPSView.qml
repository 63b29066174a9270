import QtQuick
import Pelmora.App
import Pelmora.Engine
import Pelmora.Framework

Item {
    id: view

    required property ShowFPS self

    Label {
        objectName: "FrameRate"
        x: Theme.gap
        y: Theme.gap + Device.safeTop
        size: 40
        color: "red"
        direction: Label.LeftToRight
        text: "Frame rate : " + view.self.frameRate
    }
}
