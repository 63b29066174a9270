import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

// The match's small animated parts: the ribbon, a colour shift and an emote on its player.
Ground {
    id: root

    required property NoticePanel notice
    required property HSVEffect shift
    required property SkeletonPlayer emote

    NoticeRibbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 160
        panel: root.notice
        text: Tr.pick("A new deal", "توزيع جديد")

        Picture { name: "icons/accept" }
        Picture { name: "icons/decline" }
    }
    Row {
        anchors.centerIn: parent
        spacing: 24

        Picture { name: "cardbacks/ruby" }
        HsvPicture { name: "cardbacks/ruby"; effect: root.shift }
    }
    SkeletonPlayerItem {
        x: root.width / 2
        y: 760
        player: root.emote
    }
}
