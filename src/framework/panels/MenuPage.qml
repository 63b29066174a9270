import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The root of a tab page's view: the ground, and what it holds between the two bars.
Mirrored {
    default property alias content: area.data

    Ground { anchors.fill: parent }

    Item {
        id: area

        anchors {
            fill: parent
            topMargin: Device.safeTop + Theme.headerHeight
            bottomMargin: Device.safeBottom + Theme.tabBarHeight
        }
    }
}
