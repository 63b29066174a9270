pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// The guild's missions of the week, and the time left until the next week's.
Item {
    id: page

    required property GuildMissions self
    readonly property GuildMissions missions: self

    Row {
        id: countdown
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        spacing: 8
        // Until the week is known there is no time to tell.
        opacity: page.missions.Timer.text !== "" ? 1 : 0
        Picture { anchors.verticalCenter: parent.verticalCenter; width: 26; height: 26; name: "icons/hourglass" }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.text("Guild-Missions-Ends-In")
            color: Theme.quiet
        }
        Label {
            objectName: "MissionsTimer"
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.ltr(page.missions.Timer.text)
            color: Theme.gold
        }
    }

    ContentList {
        id: list
        objectName: "GuildMissionsList"
        anchors { left: parent.left; right: parent.right; top: countdown.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        model: page.missions.rows
        loading: !page.missions.loaded
        emptyIcon: "icons/missions"
        emptyText: Tr.text("Guild-Missions-None")
        delegate: MissionRow {
            required property GuildMissionElement item
            objectName: "Mission-" + (item?.mission.id ?? "")
            width: list.width
            mission: item?.mission ?? ({})
        }
    }
}
