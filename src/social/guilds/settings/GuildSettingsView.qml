pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Account

// The leader's settings: the guild's audit log, and the join requests and sent invitations.
SectionView {
    id: view

    required property GuildSettings self

    panel: self
    title: Tr.text("GuildSettings-Title")

    Column {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            objectName: "GuildSettingsTabs"
            width: parent.width
            tone: Theme.violet
            currentIndex: view.self.tab
            model: [
                { text: Tr.text("GuildSettings-Audit"), name: "AuditLogToggle" },
                { text: Tr.text("GuildSettings-Requests"), name: "RequestsToggle",
                  dot: view.self.requestsIndicator }
            ]
            onPicked: index => view.self.PickTab(index)
        }

        Item {
            width: parent.width
            height: parent.height - y

            ContentList {
                id: audit
                objectName: "AuditLog"
                anchors.fill: parent
                visible: view.self.tab === 0
                loading: view.self.auditLoading
                failed: view.self.auditFailed
                emptyIcon: "icons/guild"
                emptyText: Tr.text("GuildSettings-Audit-Empty")
                failedText: Tr.text("GuildSettings-Audit-Failed")
                model: view.self.auditRows
                onContentYChanged: {
                    const range = contentHeight - height
                    view.self.AuditScrolled(range <= 0 ? 0 : 1 - (contentY - originY) / range)
                }
                onCountChanged: if (contentHeight <= height) view.self.AuditScrolled(0)

                delegate: ListRow {
                    id: entry
                    required property AuditLogElement item
                    objectName: "AuditRow"
                    width: ListView.view.width
                    height: Math.max(68, message.implicitHeight + 40)
                    text: ""

                    leading: Avatar {
                        size: 44
                        avatarUrl: entry.item.AvatarUrl
                        userId: entry.item.UserId
                    }
                    Column {
                        width: entry.width - 90
                        anchors.verticalCenter: parent.verticalCenter
                        Label {
                            id: message
                            objectName: "AuditMessage"
                            width: parent.width
                            markup: true
                            wrap: true
                            size: Theme.small
                            text: Tr.pick(entry.item.texts[0] ?? "", entry.item.texts[1] ?? "")
                        }
                        Label {
                            objectName: "AuditTime"
                            width: parent.width
                            size: Theme.small
                            bold: false
                            color: Theme.quiet
                            text: entry.item.Time
                        }
                    }
                }
            }

            Item {
                objectName: "RequestsHolder"
                anchors.fill: parent
                visible: view.self.tab === 1

                ContentState {
                    objectName: "NoRequests"
                    anchors.fill: parent
                    empty: view.self.noRequests
                    emptyIcon: "icons/friends"
                    emptyText: Tr.text("GuildSettings-No-Requests")
                }
                ScrollColumn {
                    id: requests
                    objectName: "RequestsScroll"
                    anchors.fill: parent
                    visible: !view.self.noRequests
                    spacing: Theme.gap
                    onContentYChanged: {
                        const range = contentHeight - height
                        view.self.RequestsScrolled(range <= 0 ? 0 : 1 - (contentY - originY) / range)
                    }
                    onContentHeightChanged: if (visible && contentHeight <= height) view.self.RequestsShort()

                    Label {
                        objectName: "PendingRequests"
                        width: parent.width
                        visible: view.self.requestRows.count > 0
                        color: Theme.quiet
                        text: Tr.pick(view.self.pendingRequestsTexts[0] ?? "", view.self.pendingRequestsTexts[1] ?? "")
                    }
                    Repeater {
                        model: view.self.requestRows
                        GuildRequestRow { width: requests.width }
                    }
                    Label {
                        objectName: "PendingInvites"
                        width: parent.width
                        visible: view.self.inviteRows.count > 0
                        color: Theme.quiet
                        text: Tr.pick(view.self.pendingInvitesTexts[0] ?? "", view.self.pendingInvitesTexts[1] ?? "")
                    }
                    Repeater {
                        model: view.self.inviteRows
                        GuildRequestRow { width: requests.width }
                    }
                }
            }
        }
    }
}
