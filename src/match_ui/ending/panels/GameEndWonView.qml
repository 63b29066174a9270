import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

ResultLayer {
    id: view

    required property GameEndWon self

    presence: self.firstGroup

    header: Item {
        id: winner

        width: parent.width
        height: 320
        opacity: view.self.firstGroup
        scale: view.self.winnerScale
        transform: Translate { y: (1 - view.self.winnerRise) * (view.columnHeight - winner.height) / 2 }

        Picture {
            objectName: "WinnerGlow"
            anchors.centerIn: parent
            width: 440
            height: 440
            opacity: 0.7
            rotation: view.self.glowAngle
            scale: view.self.glowScale
            name: "backgrounds/rays"
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 300
            height: 150
            name: "notices/win_" + Tr.pick("en", "ar")
        }
        ProfileCard {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            size: 84
            profile: view.self.profiles[0]
        }
    }
    Column {
        width: parent.width
        spacing: 14
        opacity: view.self.secondGroup

        ResultTeams { width: parent.width; panel: view.self }
        KillCounts { width: parent.width; enemy: view.self.enemyKills; friendly: view.self.friendlyKills }
        ResultGains { width: parent.width; panel: view.self }
    }
    ResultButtons {
        width: parent.width
        opacity: view.self.thirdGroup
        panel: view.self
        offerText: Tr.pick("Extra reward!", "جائزة اضافية!")
    }
}
