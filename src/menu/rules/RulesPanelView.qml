pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

SidePageFrame {
    id: view

    required property RulesPanel self
    // A wide or a squat window has the rules of the game closer together, so that all of them
    // show without scrolling where they can.
    readonly property bool compact: Device.landscape || height < 900

    page: self
    title: Tr.text("Side-Rules")
    pageWidth: Device.landscape ? 940 : Theme.pageWidth

    component DeckNote: Label {
        width: parent.width
        text: Tr.text(view.self.isBasic ? "Rules-Pick-Card" : "Rules-Complex-Note")
        size: Theme.small
        wrap: true
        centered: true
        color: Theme.quiet
    }

    Tabs {
        id: tabs

        width: parent.width
        model: [{name: "GameTab", text: Tr.text("Rules-Game")},
                {name: "CardsTab", text: Tr.text("Rules-Cards")},
                {name: "BoardTab", text: Tr.text("Rules-Board")}]
        currentIndex: view.self.tab
        onPicked: index => view.self.tab = index
    }
    Item {
        id: sheets

        anchors { fill: parent; topMargin: tabs.height + Theme.margin }

        RulesSheet {
            objectName: "GameRulesPanel"
            current: view.self.tab === RulesPanel.GameRules

            // On a wide window the rules go in two columns.
            Grid {
                id: rules

                readonly property real cell: (width - (columns - 1) * spacing) / columns

                width: parent.width
                columns: Device.landscape ? 2 : 1
                spacing: view.compact ? 6 : Theme.gap

                component Rule: RuleCard { width: rules.cell; padding: view.compact ? 14 : 28 }

                Rule { key: "Rules-Goal"; picture: "icons/trophy" }
                Rule { key: "Rules-Turn"; picture: "cards/new_2_6" }
                Rule { key: "Rules-Deal"; picture: "icons/cards" }
                Rule { key: "Rules-Stuck"; picture: "table/discard_mark" }
                Rule { key: "Rules-Time"; picture: "icons/timer" }
                Rule { key: "Rules-Modes"; picture: "icons/bolt" }
            }
        }
        RulesSheet {
            id: cardsSheet

            objectName: "CardsPanel"
            current: view.self.tab === RulesPanel.Cards
            spacing: 14

            Tabs {
                width: parent.width
                height: Theme.target
                tone: Theme.teal
                model: [{name: "BasicCards", text: Tr.text("Basic")},
                        {name: "ComplexCards", text: Tr.text("Complex")}]
                currentIndex: view.self.isBasic ? 0 : 1
                onPicked: index => {
                    view.self.SetActiveToggleGroup(index === 0)
                    view.self.CardsButton(0)
                }
            }
            // On a wide window the chosen card stands beside the deck.
            Grid {
                id: deck

                readonly property real side: Device.landscape ? (width - columnSpacing) / 2 : width
                readonly property int columnsOfCards: view.self.isBasic ? 5 : 3
                readonly property int rowsOfCards: Math.ceil(view.self.cards.length / columnsOfCards)
                // The deck fits the sheet without scrolling, where the window allows, and so does
                // the note below it.
                readonly property real deckHeight: cardsSheet.height - Theme.target - 14
                    - (Device.landscape ? 0 : 230 + rowSpacing + belowNote.height + 14)
                readonly property real cardWidth: Math.min(
                    view.self.isBasic ? 76 : 104,
                    (side - (columnsOfCards - 1) * 8) / columnsOfCards,
                    (deckHeight - (rowsOfCards - 1) * 8) / rowsOfCards * 120 / 170)

                width: parent.width
                columns: Device.landscape ? 2 : 1
                columnSpacing: Theme.margin
                rowSpacing: 14

                Column {
                    width: deck.side
                    spacing: cardsSheet.spacing

                    RuleCard {
                        objectName: "CardDetail"
                        width: parent.width
                        height: Device.landscape
                            ? Math.min(230, deck.deckHeight - parent.spacing - sideNote.height)
                            : 230
                        selected: true
                        key: view.self.detailedDescreption
                        picture: view.self.detailedImage
                        pictureSize: Qt.size(120, 170)
                    }
                    // Beside the deck there is no room below it.
                    DeckNote { id: sideNote; visible: Device.landscape }
                }
                Item {
                    width: deck.side
                    height: deckCards.height

                    Grid {
                        id: deckCards

                        anchors.horizontalCenter: parent.horizontalCenter
                        columns: deck.columnsOfCards
                        spacing: 8

                        Repeater {
                            model: view.self.cards

                            Pressable {
                                id: card

                                required property string modelData
                                required property int index

                                objectName: "RuleCard" + index
                                width: deck.cardWidth
                                height: width * 170 / 120
                                onClicked: view.self.CardsButton(index)

                                Picture {
                                    anchors { fill: parent; margins: -card.width / 7 }
                                    visible: card.modelData === view.self.detailedImage
                                    name: "table/card_glow"
                                }
                                Picture { anchors.fill: parent; name: card.modelData }
                            }
                        }
                    }
                }
            }
            DeckNote { id: belowNote; visible: !Device.landscape }
        }
        RulesSheet {
            objectName: "BoardPanel"
            current: view.self.tab === RulesPanel.Board

            Item {
                width: parent.width
                height: Math.min(sheets.height - 70, 660)

                Repeater {
                    model: view.self.boardRules

                    RulesSheet {
                        id: sheet

                        required property string modelData
                        required property int index

                        objectName: "BoardRule" + index
                        current: index === view.self.boardRulesIndex

                        Label {
                            width: parent.width
                            visible: !Device.landscape
                            text: Tr.text("Rules-" + sheet.modelData)
                            size: Theme.title
                            centered: true
                            color: Theme.gold
                        }
                        // On a wide window the words stand beside the picture.
                        Grid {
                            width: parent.width
                            columns: Device.landscape ? 2 : 1
                            spacing: Theme.margin
                            verticalItemAlignment: Grid.AlignVCenter

                            Picture {
                                id: picture

                                width: Device.landscape ? Math.min(sheet.height, sheet.width / 2)
                                                        : sheet.width
                                height: Device.landscape ? width
                                                         : Math.min(width, sheet.height * 0.66)
                                name: "rules/" + sheet.modelData.toLowerCase()
                            }
                            Column {
                                width: Device.landscape ? sheet.width - picture.width - Theme.margin
                                                        : sheet.width
                                spacing: Theme.gap

                                Label {
                                    width: parent.width
                                    visible: Device.landscape
                                    text: Tr.text("Rules-" + sheet.modelData)
                                    size: Theme.title
                                    wrap: true
                                    color: Theme.gold
                                }
                                Label {
                                    width: parent.width
                                    text: Tr.text(`Rules-${sheet.modelData}-Text`)
                                    wrap: true
                                    centered: !Device.landscape
                                }
                            }
                        }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20

                IconButton {
                    objectName: "PreviousRule"
                    tone: Theme.plum
                    icon: "icons/chevron_left"
                    directional: true
                    onClicked: view.self.SwitchBoardRules(false)
                }
                PageDots { count: view.self.boardRules.length; current: view.self.boardRulesIndex }
                IconButton {
                    objectName: "NextRule"
                    tone: Theme.plum
                    icon: "icons/chevron_right"
                    directional: true
                    onClicked: view.self.SwitchBoardRules(true)
                }
            }
        }
    }
}
