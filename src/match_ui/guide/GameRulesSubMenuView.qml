pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

Item {
    id: view

    required property GameRulesSubMenu self

    Shade { presence: 1; onTapped: view.self.Close() }

    PopupFrame {
        title: Tr.text("Guide-Title")
        tone: Theme.teal
        onCloseClicked: view.self.Close()

        Tabs {
            width: parent.width
            model: [Tr.text("Guide-Goal"), Tr.text("Guide-Cards"), Tr.text("Guide-Teams")]
            currentIndex: view.self.page
            onPicked: index => view.self.SwitchPage(index)
        }
        Story {
            objectName: "GoalPage"
            visible: view.self.page === GameRulesSubMenu.Goal
            text: Tr.text("Guide-Goal-Text")

            Picture { anchors.fill: parent; name: "themes/normal/store" }
        }
        CardRulesPage {
            width: parent.width
            height: 360
            visible: view.self.page === GameRulesSubMenu.Cards
            rules: view.self.cardRules
        }
        Story {
            objectName: "TeamsPage"
            visible: view.self.page === GameRulesSubMenu.Teams
            text: Tr.text("Guide-Teams-Text")

            // The seats as the board has them, which does not mirror.
            Item {
                anchors.fill: parent
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true

                Picture { anchors.centerIn: parent; width: 56; height: 56; name: "icons/friends" }
                Repeater {
                    model: 4

                    Picture {
                        required property int index

                        objectName: "TeamSeat" + index
                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: [0, 72, 0, -72][index]
                        anchors.verticalCenterOffset: [72, 0, -72, 0][index]
                        width: 60
                        height: 60
                        name: "marbles/solid_" + index
                    }
                }
            }
        }
    }

    // A picture over its words, or beside them in a low window.
    component Story: Grid {
        default property alias picture: frame.data
        property alias text: words.text

        width: parent.width
        height: Device.landscape ? frame.height : 360
        columns: Device.landscape ? 2 : 1
        spacing: Theme.margin
        verticalItemAlignment: Grid.AlignVCenter

        children: [
            Item { id: frame; width: Device.landscape ? 200 : parent.width; height: 200 },
            Label {
                id: words

                width: parent.width - (Device.landscape ? frame.width + Theme.margin : 0)
                wrap: true
                centered: true
            }
        ]
    }
}
