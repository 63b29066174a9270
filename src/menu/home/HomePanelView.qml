import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Menu
import Pelmora.Account

// On a phone all is one column. On a wider screen the other modes stand beside the main button,
// and the five doors share one row. A window on its side is too low for rows: the card, the main
// button and the chat make one column, and the eight tiles three rows beside it.
MenuPage {
    id: view

    required property HomePanel self
    readonly property bool wide: width > 560
    readonly property bool squat: height < 700
    readonly property bool low: wide && height < 480
    readonly property bool guided: self.onboarding.blocking
    readonly property real gap: squat ? 9 : 13
    readonly property real rowGap: gap + (self.reveal ? self.reveal.spread : 0)

    function alpha(row) { return self.reveal ? self.reveal.alphas[row] : 1 }
    function isNew(...features) {
        return features.some(feature => self.onboarding.newFeatures.includes(feature))
    }

    Flickable {
        id: scroll

        objectName: "OriginalObject"
        anchors.fill: parent
        contentHeight: page.height
        interactive: !view.guided && contentHeight > height + 1
        clip: interactive

        Item {
            id: page

            readonly property real cardHeight: view.squat ? 72 : 90
            readonly property real modeHeight: view.wide ? (heroHeight - view.gap) / 2
                                                         : Math.min(156, scroll.height * 0.18)
            readonly property real doorHeight: view.squat ? 88 : view.wide ? 116 : 104
            readonly property real bannerHeight: view.wide ? doorHeight : 68
            readonly property real chatHeight: view.squat ? 44 : 50
            readonly property real doorWidth: view.wide ? (width - 4 * view.gap) / 5
                                                        : (width - 2 * view.gap) / 3
            readonly property real half: (width - view.gap) / 2
            // Of all but the main button, which takes the rest.
            readonly property real taken: cardHeight + doorHeight + chatHeight + 5 * view.gap + 12
                + (view.wide ? 0 : Math.min(156, scroll.height * 0.18) + bannerHeight + 2 * view.gap)
            readonly property real heroHeight: view.low
                ? scroll.height - card.height - chatHeight - 2 * view.rowGap - view.gap - lowFoot
                : Math.max(180, scroll.height - taken)
            readonly property real leftWidth: Math.round(width * 0.48)
            readonly property real tileWidth: (width - leftWidth - 3 * view.gap) / 3
            readonly property real tileHeight: (height - view.rowGap - 2 * view.gap - lowFoot) / 3
            // Room for the chosen tab of the bar, which stands higher than the others.
            readonly property real lowFoot: 20
            // From the leading edge, where a tile of the three columns beside the card begins.
            function column(index) { return leftWidth + view.gap + index * (tileWidth + view.gap) }

            x: (scroll.width - width) / 2
            width: Math.min(scroll.width, 860) - 2 * Theme.margin
            height: view.low ? scroll.height : taken + heroHeight

            PlayerCard {
                id: card

                anchors { left: parent.left; right: view.low ? undefined : gifts.left }
                anchors.rightMargin: view.gap
                y: view.rowGap
                width: page.leftWidth
                height: page.cardHeight
                opacity: view.alpha(0)
                home: view.self
            }

            HomeTile {
                id: gifts

                anchors.right: parent.right
                anchors.rightMargin: view.low ? 2 * (page.tileWidth + view.gap) : 0
                y: card.y
                width: view.low ? page.tileWidth : view.wide ? quick.width : 104
                height: view.low ? page.tileHeight : card.height
                opacity: card.opacity
                name: "DailyRewardButton"
                button: view.self.dailyRewardButton
                caption: Tr.text("Home-Gifts")
                picture: "store/special"
                isNew: view.isNew("YourGift")
            }

            CompetitiveCard {
                id: hero

                anchors { left: parent.left; top: card.bottom; topMargin: view.rowGap }
                z: view.guided ? 2 : 0
                width: view.low ? page.leftWidth
                                : view.wide ? page.width - quick.width - view.gap : page.width
                height: page.heroHeight
                opacity: view.alpha(1)
                play: view.guided
                isNew: view.isNew("Tier", "Complex", "OfflineMode")
                onClicked: view.self.competitiveButton.Press()
            }

            HomeTile {
                id: quick

                anchors.left: parent.left
                anchors.leftMargin: view.low ? page.column(1) : view.wide ? page.width - width : 0
                y: view.low ? card.y : view.wide ? hero.y : hero.y + hero.height + view.rowGap
                width: view.low ? page.tileWidth : view.wide ? Math.round(page.width * 0.3)
                                                             : page.half
                height: view.low ? page.tileHeight : page.modeHeight
                opacity: view.alpha(2)
                name: "QuickModeButton"
                button: view.self.quickModeButton
                tone: Theme.teal
                caption: Tr.text("Home-Quick-Mode")
                picture: "icons/bolt"
                isNew: view.isNew("QuickMode")
            }

            HomeTile {
                id: friendly

                anchors.right: parent.right
                y: view.wide && !view.low ? quick.y + quick.height + view.gap : quick.y
                width: quick.width
                height: quick.height
                opacity: quick.opacity
                name: "FriendlyButton"
                button: view.self.friendlyButton
                tone: Theme.violet
                caption: Tr.text("Home-Friendly")
                isNew: view.isNew("OnlineMode")

                Row {
                    id: friends

                    readonly property real size: Math.min(68, (friendly.height - 44) * 0.72)

                    anchors { centerIn: parent; verticalCenterOffset: -friendly.size * 0.85 }
                    visible: !friendly.locked
                    spacing: -size * 0.1

                    Avatar { size: friends.size; avatarUrl: "1#1#000"; originalColor: Theme.text }
                    Avatar { size: friends.size; avatarUrl: "1#4#000"; originalColor: Theme.text }
                }
            }

            Row {
                id: doors

                anchors { left: parent.left; leftMargin: view.low ? page.column(0) : 0 }
                anchors { top: friendly.bottom; topMargin: view.low ? view.gap : view.rowGap }
                spacing: view.gap
                opacity: view.alpha(3)

                HomeTile {
                    width: view.low ? page.tileWidth : page.doorWidth
                    height: view.low ? page.tileHeight : page.doorHeight
                    name: "EventsButton"
                    button: view.self.eventsButton
                    caption: Tr.text("Home-Events")
                    picture: "icons/trophy"
                    isNew: view.isNew("Events")
                }

                HomeTile {
                    width: view.low ? page.tileWidth : page.doorWidth
                    height: view.low ? page.tileHeight : page.doorHeight
                    name: "BattlePassButton"
                    button: view.self.battlePassButton
                    caption: Tr.text("Home-Challenges")
                    picture: "icons/shield"
                    isNew: view.isNew("Challenges")
                }

                HomeTile {
                    width: view.low ? page.tileWidth : page.doorWidth
                    height: view.low ? page.tileHeight : page.doorHeight
                    name: "OffersButton"
                    button: view.self.offersButton
                    caption: Tr.text("Home-Offers")
                    picture: "icons/offer"
                    isNew: view.isNew("Offers")
                }
            }

            Row {
                id: banners

                anchors.right: parent.right
                anchors.rightMargin: view.low ? page.tileWidth + view.gap : 0
                y: view.low ? doors.y + doors.height + view.gap
                 : view.wide ? doors.y : doors.y + doors.height + view.rowGap
                spacing: view.gap
                opacity: view.alpha(4)

                HomeTile {
                    width: view.low ? page.tileWidth : view.wide ? page.doorWidth : page.half
                    height: view.low ? page.tileHeight : page.bannerHeight
                    name: "SeasonPassButton"
                    button: view.self.seasonPassButton
                    caption: Tr.text("Home-Pass")
                    picture: "currency/season_pass"
                    isNew: view.isNew("SeasonPass")
                }

                HomeTile {
                    width: view.low ? page.tileWidth : view.wide ? page.doorWidth : page.half
                    height: view.low ? page.tileHeight : page.bannerHeight
                    name: "StoreButton"
                    button: view.self.storeButton
                    caption: Tr.text("Tab-Store")
                    picture: "currency/coins_3"
                    isNew: view.isNew("Store", "Currencies")
                }
            }

            ChatBubble {
                anchors { left: parent.left; top: view.low ? hero.bottom : banners.bottom }
                anchors.topMargin: view.rowGap
                width: view.low ? page.leftWidth : page.width
                height: page.chatHeight
                opacity: view.alpha(5)
                text: view.self.chatBubbleLastMessageText
                lock: view.self.chatLock
                isNew: view.isNew("Chat")
                onClicked: view.self.chatButton.Press()
            }

            GuidanceShade {
                objectName: "RayCastBlocker"
                x: -page.x
                z: 1
                width: scroll.width
                height: scroll.height + Theme.tabBarHeight + Device.safeBottom
                visible: view.guided
            }
        }
    }
}
