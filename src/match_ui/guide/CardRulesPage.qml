pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

// The thirteen cards to pick from, under the picked one and its rule.
Column {
    id: page

    required property CardRules rules

    spacing: Theme.margin

    Well {
        width: parent.width
        height: 200
        radius: Theme.radius

        Picture {
            id: large

            objectName: "cardRulesImg"
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            width: 108
            height: 153
            name: page.rules.cardRulesImg
        }
        Label {
            objectName: "cardRulesTxt"
            anchors { left: large.right; right: parent.right; margins: 14 }
            anchors.verticalCenter: parent.verticalCenter
            wrap: true
            size: text.includes("\n") ? Theme.small + 1 : Theme.body
            text: page.rules.cardRulesTxt
        }
    }

    Grid {
        id: grid

        width: parent.width
        columns: 7
        spacing: 4

        Repeater {
            model: page.rules.cards

            Pressable {
                id: card

                required property string modelData
                required property int index

                objectName: "RuleCard" + index
                width: (grid.width + grid.spacing) / grid.columns - grid.spacing
                height: width * 170 / 120
                onClicked: page.rules.CardRulePreview(index)

                Rectangle {
                    anchors { fill: parent; margins: -3 }
                    visible: card.index === page.rules.highlight
                    radius: 8
                    color: Theme.brass.bottom
                }
                Picture { anchors.fill: parent; name: card.modelData }
            }
        }
    }
}
