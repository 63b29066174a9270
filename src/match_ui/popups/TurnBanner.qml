pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

// Three bands that sweep across the table, one after the other, under the words "Your turn".
Item {
    id: banner

    required property NextTurn turn

    height: 100

    Repeater {
        model: [Theme.brass, Theme.ruby, Theme.violet]

        Rectangle {
            id: band

            required property Tone modelData
            required property int index

            objectName: index === 0 ? "MyTurn" : ""
            anchors.centerIn: parent
            width: banner.turn.bandsOut ? banner.width + 50 : 0
            height: banner.height - 8 * index
            gradient: Gradient {
                GradientStop { position: 0; color: band.modelData.top }
                GradientStop { position: 1; color: band.modelData.bottom }
            }

            Behavior on width {
                id: sweep

                SequentialAnimation {
                    PauseAnimation { duration: 100 * (sweep.targetValue > 0 ? band.index : 2 - band.index) }
                    NumberAnimation { duration: 250; easing.type: Easing.OutQuad }
                }
            }
        }
    }

    SkeletonPlayerItem {
        anchors.centerIn: parent
        player: banner.turn.words
    }
}
