pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Framework

// Which page of a carousel is showing.
Row {
    id: dots

    property int count: 0
    property int current: 0

    anchors.verticalCenter: parent.verticalCenter
    spacing: 8

    Repeater {
        model: dots.count

        Rectangle {
            required property int index

            width: 10
            height: 10
            radius: 5
            color: index === dots.current ? Theme.gold : Theme.faint
        }
    }
}
