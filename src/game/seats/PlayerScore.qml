import QtQuick
import Pelmora.Framework

// One row of a ranking: the rank, the player's name and the score.
ListRow {
    id: root

    required property int score
    required property string playerName
    required property int rank

    text: playerName
    direction: Label.Content
    leading: Label {
        objectName: "rank"
        text: root.rank
    }

    Label {
        objectName: "score"
        text: root.score
    }
}
