import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

ResultLayer {
    id: view

    required property GameEndSpectating self

    presence: self.firstGroup

    header: Column {
        width: parent.width
        spacing: Theme.gap
        opacity: view.self.firstGroup

        Medallion { anchors.horizontalCenter: parent.horizontalCenter; icon: "icons/trophy" }
        Divider { width: parent.width; size: Theme.huge; text: Tr.text("Match-Over") }
    }
    ResultTeams { width: parent.width; opacity: view.self.secondGroup; panel: view.self }
    ResultButtons { width: parent.width; opacity: view.self.thirdGroup; panel: view.self }
}
