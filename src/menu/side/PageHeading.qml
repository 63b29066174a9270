import QtQuick
import Pelmora.Framework

// Heads a group of a side page.
Label {
    width: parent.width
    height: 32
    verticalAlignment: Text.AlignBottom
    color: Theme.gold
}
