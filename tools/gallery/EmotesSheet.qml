pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// Every character in the middle of an emote, and the notices of a match.
Ground {
    id: root

    required property list<string> characters
    readonly property string language: Tr.arabic ? "ar" : "en"

    Grid {
        x: 10
        y: 16
        columns: 5

        Repeater {
            model: root.characters

            SkeletonView {
                required property int index
                required property string modelData

                width: 90
                height: 92
                zoom: 0.62
                rig: modelData
                animation: ["Happy", "Sad", "Angry"][index % 3]
            }
        }
    }
    Repeater {
        model: ["discard", "swap", "kill", "your_turn"]

        SkeletonView {
            required property int index
            required property string modelData

            x: root.width / 2
            y: [410, 560, 710, 790][index]
            rig: "notices/notices"
            animation: modelData + "_" + root.language
        }
    }
    Repeater {
        model: ["win", "lose"]

        Picture {
            required property int index
            required property string modelData

            name: "notices/" + modelData + "_" + root.language
            x: 5 + index * 230
            y: 840
            width: 230
        }
    }
}
