import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

Mirrored {
    id: view

    required property GameEndUI self
    readonly property bool wide: width > height
    readonly property real columnWidth: Math.min(400, (wide ? width / 2 : width) - 2 * Theme.margin)

    Blocker {}
    Rectangle {
        anchors.fill: parent
        color: Theme.groundBottom

        NumberAnimation on opacity { from: 0; to: 0.93; duration: 250 }
    }

    Grid {
        objectName: "NewEndScreen"
        anchors.centerIn: parent
        columns: view.wide ? 2 : 1
        spacing: view.wide ? 40 : 14
        verticalItemAlignment: Grid.AlignVCenter
        scale: Math.min(1, (view.height - 2 * Theme.margin) / height)
        enabled: view.self.box === GameEndUI.Away
        opacity: enabled ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 200 } }

        Column {
            width: view.columnWidth
            spacing: 6

            PopIn {
                width: parent.width
                height: view.wide ? 140 : 190

                Picture {
                    anchors.centerIn: parent
                    width: 520
                    height: 520
                    visible: view.self.won
                    opacity: 0.7
                    name: "backgrounds/rays"
                }
                Picture {
                    objectName: "WinImage"
                    anchors.fill: parent
                    name: "notices/" + (view.self.won ? "win_" : "lose_") + Tr.pick("en", "ar")
                }
            }
            TeamCard {
                objectName: "MyTeam"
                width: parent.width
                delay: 200
                seats: [view.self.players[0], view.self.players[2]]
                winners: view.self.won
            }
            PopIn {
                width: parent.width
                height: 30
                delay: 400

                Divider { anchors.fill: parent; size: Theme.title; text: Tr.text("Versus") }
            }
            TeamCard {
                objectName: "EnemyTeam"
                width: parent.width
                delay: 450
                seats: [view.self.players[1], view.self.players[3]]
                winners: !view.self.won && !view.self.spectating
            }
        }

        Column {
            width: view.columnWidth
            spacing: 12

            PopIn {
                width: parent.width
                height: 40
                visible: !view.self.spectating
                delay: 700

                KillCounts {
                    anchors.fill: parent
                    enemy: view.self.enemyKills
                    friendly: view.self.friendlyKills
                }
            }
            MatchPrize {
                width: parent.width
                visible: view.self.paid
                delay: 850
                screen: view.self
            }
            PopIn {
                width: parent.width
                height: Theme.buttonHeight
                visible: view.self.offersAd
                delay: 1000

                SlabButton {
                    objectName: "WatchAdButton"
                    anchors.fill: parent
                    tone: Theme.violet
                    icon: "icons/ad"
                    text: view.self.won ? Tr.pick("Extra reward!", "جائزة اضافية!")
                                        : Tr.pick("Minimize Loses!", "خفف خسارتك!")
                    onClicked: view.self.WatchAd()
                }
            }
            PopIn {
                width: parent.width
                height: Theme.buttonHeight
                delay: 1100

                SlabButton {
                    objectName: "ContinueButton"
                    anchors.fill: parent
                    text: Tr.text("Continue")
                    onClicked: view.self.Continue()
                }
            }
        }
    }

    RewardBox {
        anchors.fill: parent
        open: view.self.box === GameEndUI.Open
        coins: view.self.boxCoins
        opacity: open || view.self.box === GameEndUI.Closed ? 1 : 0
        visible: opacity > 0

        // It comes slowly and goes quickly.
        Behavior on opacity {
            NumberAnimation { duration: view.self.box === GameEndUI.Away ? 200 : 300 }
        }
    }
}
