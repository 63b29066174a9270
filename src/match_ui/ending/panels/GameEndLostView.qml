import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

ResultLayer {
    id: view

    required property GameEndLost self

    presence: self.firstGroup

    header: Column {
        width: parent.width
        opacity: view.self.firstGroup

        Picture { width: parent.width; height: 170; name: "notices/lose_" + Tr.pick("en", "ar") }
        ProfileCard {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 92
            profile: view.self.profiles[0]
        }
    }
    ResultTeams { width: parent.width; opacity: view.self.secondGroup; panel: view.self }
    ResultGains { width: parent.width; opacity: view.self.secondGroup; panel: view.self }
    ResultButtons {
        width: parent.width
        opacity: view.self.secondGroup
        panel: view.self
        offerText: Tr.pick("Minimize Loses!", "خفف خسارتك!")
    }
}
