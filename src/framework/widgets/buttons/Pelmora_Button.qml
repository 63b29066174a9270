import QtQuick
import Pelmora.Framework

// A button with a look of its own, which it holds as its children.
Pressable {
    property bool dontAnimate: false

    shrinks: !dontAnimate
}
