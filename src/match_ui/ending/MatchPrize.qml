import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

// What a paid match has brought: the coins, if any, and the level bar.
PopIn {
    id: prize

    required property GameEndUI screen
    readonly property LevelBar bar: screen.levelBar

    height: content.height + 2 * Theme.margin

    Panel { anchors.fill: parent }

    Column {
        id: content

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Divider { width: parent.width; text: Tr.text("Your-Reward") }
        Amount {
            objectName: "Reward"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: prize.screen.gold > 0
            scale: prize.screen.goldRevealed ? 1 : 0
            size: Theme.huge + 6
            color: Theme.gold
            text: Tr.ltr(Tr.addedKFormat(prize.screen.gold))

            Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }
        }
        Row {
            width: parent.width
            spacing: Theme.gap

            Label {
                id: level

                objectName: "Level"
                height: 26
                color: Theme.gold
                text: Tr.pick("Lv.", "المستوى ") + prize.bar.level
            }
            ProgressBar {
                objectName: "LevelFill"
                width: parent.width - level.width - parent.spacing
                height: 26
                value: prize.bar.fill
                text: Tr.ltr(prize.bar.experience + "/" + prize.bar.span)
            }
        }
    }
}
