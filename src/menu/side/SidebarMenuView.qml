pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

SectionFrame {
    id: view

    required property SidebarMenu self
    // A wide or a squat window (a tablet held upright) has the lines closer, so that all of them
    // show without scrolling.
    readonly property bool compact: Device.landscape || height < 900

    title: Tr.text("Side-Title")
    transform: Translate { x: (Tr.arabic ? 1 : -1) * (1 - view.self.slide) * view.width }
    onBackClicked: self.SlideOut()

    ScrollColumn {
        objectName: "SideBarButtonsList"
        anchors.fill: parent
        anchors.topMargin: notifications.collapsedHeight + (view.compact ? 8 : Theme.margin)
        spacing: view.compact ? 6 : Theme.gap
        opacity: 1 - 0.88 * view.self.expansion
        enabled: view.self.expansion === 0

        // On a wide window the lines go in two columns, so that all of them show at once.
        Grid {
            id: lines

            readonly property real cell: (width - (columns - 1) * columnSpacing) / columns

            width: parent.width
            columns: Device.landscape ? 2 : 1
            rowSpacing: view.compact ? 6 : Theme.gap
            columnSpacing: Theme.gap

            SideEntry {
                objectName: "TrainingButton"
                width: lines.cell
                compact: view.compact
                order: 0
                icon: "icons/training"
                text: Tr.text("Side-Training")
                onClicked: view.self.StartTraining()
            }
            SideEntry {
                objectName: "RulesButton"
                width: lines.cell
                compact: view.compact
                order: 1
                icon: "icons/rules"
                text: Tr.text("Side-Rules")
                onClicked: view.self.ShowPage(SidebarMenu.Rules)
            }
            SideEntry {
                objectName: "NewsButton"
                width: lines.cell
                compact: view.compact
                order: 2
                icon: "icons/news"
                text: Tr.text("Side-News")
                enabled: view.self.hasNews
                onClicked: view.self.ShowNews()
            }
            SideEntry {
                objectName: "SettingsButton"
                width: lines.cell
                compact: view.compact
                order: 3
                icon: "icons/settings"
                text: Tr.text("Side-Settings")
                onClicked: view.self.ShowPage(SidebarMenu.Settings)
            }
            SideEntry {
                objectName: "ShowRedeemPanelButton"
                width: lines.cell
                compact: view.compact
                order: 4
                icon: "icons/gift"
                text: Tr.text("Side-Redeem")
                onClicked: view.self.ShowRedeemPanel()
            }
            SideEntry {
                objectName: "MailButton"
                width: lines.cell
                compact: view.compact
                order: 5
                icon: "mail/envelope"
                text: Tr.text("Side-Mail")
                count: view.self.mailCount
                onClicked: view.self.ShowMail()
            }
            SideEntry {
                objectName: "NoticesButton"
                width: lines.cell
                compact: view.compact
                order: 6
                icon: "mail/notice"
                text: Tr.text("Side-Notices")
                count: view.self.noticeCount
                onClicked: view.self.ShowNotices()
            }
            SideEntry {
                objectName: "ContactUsButton"
                width: lines.cell
                compact: view.compact
                order: 7
                icon: "icons/headset"
                text: Tr.text("Side-Help")
                dot: view.self.contactUsIndicator
                onClicked: view.self.ContactUs()
            }
            SideEntry {
                objectName: "AboutButton"
                width: lines.cell
                compact: view.compact
                order: 8
                icon: "icons/info"
                text: Tr.text("Side-About")
                onClicked: view.self.ShowPage(SidebarMenu.About)
            }
            Item {
                width: lines.cell
                height: view.compact ? 52 : 64

                Label {
                    objectName: "EmailAddress"
                    y: view.compact ? 6 : 14
                    width: parent.width
                    text: view.self.isGuest ? Tr.text("Guest") : view.self.emailAddress
                    centered: true
                    direction: Label.Content
                }
                Label {
                    objectName: "UserId"
                    y: view.compact ? 30 : 38
                    width: parent.width
                    text: Tr.format(Tr.text("Side-Player-Id"), Tr.ltr(view.self.userId))
                    size: Theme.small
                    centered: true
                    color: Theme.quiet
                }
            }
        }
        Grid {
            id: accounts

            readonly property real cell: (width - (columns - 1) * spacing) / columns

            width: parent.width
            columns: Device.landscape && view.self.sorvanePlusShown ? 2 : 1
            spacing: Theme.gap

            SlabButton {
                objectName: "LinkedAccountsButton"
                width: accounts.cell
                size: Theme.body
                tone: Theme.teal
                icon: "icons/link"
                text: Tr.text("Side-Accounts")
                onClicked: view.self.ShowLinkedAccounts()
            }
            Repeater {
                model: view.self.sorvanePlusShown ? 1 : 0

                SlabButton {
                    objectName: "SorvanePlusButton"
                    width: accounts.cell
                    size: Theme.body
                    tone: Theme.violet
                    icon: "icons/provider_publisher"
                    text: Tr.text(view.self.sorvanePlusConnected ? "Side-Plus-Logout" : "Side-Plus-Login")
                    onClicked: view.self.ToggleSorvanePlus()
                }
            }
        }
    }
    NotificationList {
        id: notifications

        anchors.fill: parent
        menu: view.self
    }
}
