pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Account

// The members of the player's guild, the leader first.
SectionView {
    id: view

    required property GuildMembersPanel self

    panel: self
    title: Tr.text("GuildMembers-Title")

    ContentList {
        objectName: "GuildMembers"
        anchors.fill: parent
        emptyIcon: "icons/guild"
        emptyText: Tr.text("GuildMembers-Empty")
        model: view.self.memberRows

        delegate: ListRow {
            id: row
            required property GuildMemberElement item

            objectName: "Member-" + item.UserId
            width: ListView.view.width
            visible: item.active
            height: item.active ? 72 : 0
            tappable: item.loaded && !item.isLocal
            selected: item.isLocal
            direction: item.isLocal ? Label.Language : Label.Content
            text: item.isLocal ? Tr.text("You")
                : item.unavailable ? Tr.text("GuildMembers-Unavailable") : item.Name
            detail: item.loaded ? Tr.text(item.isLeader ? "GuildMembers-Leader" : "GuildMembers-Member")
                : item.unavailable ? Tr.text("GuildMembers-Unavailable-Detail") : ""
            onClicked: item.ShowProfile()

            leading: Row {
                spacing: 8
                Label {
                    objectName: "Place"
                    width: 28
                    anchors.verticalCenter: parent.verticalCenter
                    centered: true
                    direction: Label.LeftToRight
                    color: Theme.quiet
                    text: row.item.place
                }
                Avatar {
                    size: 44
                    avatarUrl: row.item.AvatarUrl
                    userId: row.item.UserId
                    hasSeasonPass: row.item.HasSeasonPass
                }
            }
            Picture {
                objectName: "LeaderBadge"
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                visible: row.item.loaded && row.item.isLeader
                name: "icons/crown"
            }
            Picture {
                objectName: "MutedIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                visible: row.item.loaded && row.item.muted
                name: "icons/mic_off"
            }
            IconButton {
                id: actions
                objectName: "ShowActionButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: row.item.showActionButton
                icon: "icons/more"
                tone: Theme.violet
                size: Theme.target
                onClicked: row.item.ShowActions(actions.mapToItem(null, 0, 0, actions.width, actions.height))
            }
        }
    }
}
