import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Economy

// The pennant that drops over a special item or one of the pass, and its two lines of words.
Item {
    id: flag

    required property RankingFlagState ranking
    // Whether the preview around it lets it show at all.
    property bool allowed: true

    objectName: "RankingAnimationParent"
    width: 72
    height: 84
    visible: allowed && ranking.rankingShown

    SkeletonView {
        objectName: "RankingAnimation"
        anchors.fill: parent
        skeleton: flag.ranking.rankingAnimation
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        anchors.topMargin: 14
        width: 58
        opacity: flag.ranking.textsPlay ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }

        Label {
            objectName: "UpperSelector"
            width: parent.width
            height: 18
            text: Tr.of(flag.ranking.upperTexts)
            size: Theme.tiny
            centered: true
        }
        Label {
            objectName: "LowerSelector"
            width: parent.width
            height: 18
            text: Tr.of(flag.ranking.lowerTexts)
            size: Theme.tiny
            centered: true
            color: Theme.gold
        }
    }
}
