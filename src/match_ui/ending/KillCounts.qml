import QtQuick
import Pelmora.Framework

// The two lines on what the local player has knocked out.
ButtonRow {
    id: kills

    property alias enemy: enemyKills.text
    property alias friendly: friendlyKills.text

    Count { id: enemyKills; objectName: "EnemyKills"; width: kills.share }
    Count { id: friendlyKills; objectName: "FriendlyKills"; width: kills.share }

    component Count: Well {
        property alias text: figure.text

        height: 40

        Label { id: figure; anchors.fill: parent; anchors.margins: 8; centered: true; size: Theme.small }
    }
}
