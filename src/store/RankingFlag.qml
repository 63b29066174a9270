import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The pennant that drops over a special item or one of the pass, and its two lines of words.
Item {
    id: flag

    required property Skeleton skeleton
    property bool shown
    property var upperTexts: []
    property var lowerTexts: []
    property bool textsPlay

    objectName: "RankingAnimationParent"
    width: 72
    height: 84
    visible: shown

    SkeletonView {
        objectName: "RankingAnimation"
        anchors.fill: parent
        skeleton: flag.skeleton
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        anchors.topMargin: 14
        width: 58
        opacity: flag.textsPlay ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }

        Label {
            objectName: "UpperSelector"
            width: parent.width
            height: 18
            text: Tr.of(flag.upperTexts)
            size: Theme.tiny
            centered: true
        }
        Label {
            objectName: "LowerSelector"
            width: parent.width
            height: 18
            text: Tr.of(flag.lowerTexts)
            size: Theme.tiny
            centered: true
            color: Theme.gold
        }
    }
}
