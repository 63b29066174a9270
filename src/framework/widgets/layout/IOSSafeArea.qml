import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// Fills its parent, less what a notch or a home bar hides.
Item {
    id: area

    property int sidesAffected: Qt.TopEdge | Qt.BottomEdge
    // Bars, such as coloured strips, that take the height of their side's inset.
    property Item marginUp
    property Item marginDown

    readonly property real topInset: sidesAffected & Qt.TopEdge ? Device.safeTop : 0
    readonly property real bottomInset: sidesAffected & Qt.BottomEdge ? Device.safeBottom : 0

    anchors { fill: parent; topMargin: topInset; bottomMargin: bottomInset }

    Binding { target: area.marginUp; property: "height"; value: area.topInset }
    Binding { target: area.marginDown; property: "height"; value: area.bottomInset }
}
