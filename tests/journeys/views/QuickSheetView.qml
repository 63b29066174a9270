import QtQuick
import Pelmora.Framework

// Small enough that two are made in one frame's share; it reads its screen.
Label {
    required property QtObject self

    size: Theme.tiny
    text: self.objectName
}
