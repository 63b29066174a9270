import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// An embedded guild page (the browser, the missions) on the ground of the menu.
Mirrored {
    id: sheet

    property QtObject page: null

    Ground { anchors.fill: parent }
    ViewSlot {
        anchors { fill: parent; margins: Theme.margin; topMargin: 3 * Theme.margin }
        screen: sheet.page
    }
}
