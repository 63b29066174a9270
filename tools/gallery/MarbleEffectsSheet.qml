pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The marble sets that have effects, one occasion to a column, and a sparkling card back.
Ground {
    id: root

    readonly property list<string> sets: ["pearl", "gem", "star", "ember", "galaxy"]
    readonly property list<string> occasions: ["walk", "kill", "new", "home"]

    Grid {
        x: 11
        y: 40
        columns: 4

        Repeater {
            model: root.sets.length * 4

            Item {
                id: cell

                required property int index
                readonly property string set: root.sets[Math.floor(index / 4)]
                readonly property string occasion: root.occasions[index % 4]
                readonly property bool rigged: set === "galaxy"

                width: 112
                height: 140

                SkeletonView {
                    anchors.centerIn: parent
                    rig: cell.rigged ? "marbles/galaxy" : ""
                    animation: cell.occasion + "_behind"
                }
                Picture {
                    anchors.centerIn: parent
                    name: "marbles/" + cell.set + "_" + cell.index % 4
                    width: 24
                }
                SkeletonView {
                    anchors.centerIn: parent
                    rig: cell.rigged ? "marbles/galaxy" : ""
                    animation: cell.occasion + "_front"
                }
                ParticleView {
                    anchors.centerIn: parent
                    effect: cell.rigged
                            ? "" : `particles/${cell.set}_${cell.occasion}_${cell.index % 4}`
                }
            }
        }
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 790
        name: "cardbacks/midnight"

        ParticleView { anchors.centerIn: parent; effect: "particles/card_sparkle" }
    }
}
