import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

// The ribbon of a `NoticePanel`. Its children are the options, which unfold beneath it.
GraphicItem {
    id: root

    required property NoticePanel panel
    property alias text: label.text
    default property alias options: buttons.data

    component RibbonPart: GraphicItem {
        property alias name: picture.name

        anchors.centerIn: parent
        width: picture.width
        height: picture.height

        Picture { id: picture }
    }

    graphic: panel
    width: panel.middleWidth
    height: 60

    RibbonPart { graphic: root.panel.left; name: "notices/ribbon_end" }
    RibbonPart { graphic: root.panel.right; name: "notices/ribbon_end" }
    RibbonPart { graphic: root.panel.middle; name: "notices/ribbon_middle" }
    GraphicItem {
        anchors.fill: parent
        graphic: root.panel.text

        Label {
            id: label
            anchors.fill: parent
            anchors.margins: 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    GraphicItem {
        anchors.top: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: buttons.width
        height: buttons.height
        graphic: root.panel.options

        Row { id: buttons; spacing: 12; topPadding: 12 }
    }
}
