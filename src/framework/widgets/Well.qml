import QtQuick
import Pelmora.Framework

// A dark hollow with a fine brass edge: the ground of fields, tracks, counters and name plates.
Rectangle {
    implicitHeight: 36
    radius: Math.min(width, height) / 2
    color: Theme.well
    border { width: 1.2; color: Theme.hairline; pixelAligned: false }
}
