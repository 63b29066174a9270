pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Framework
import Pelmora.Account

// The avatar widget in every frame, with and without the season pass, and fed with nonsense.
SectionFrame {
    title: Tr.pick("Pictures and frames", "الصور والإطارات")

    Grid {
        anchors.centerIn: parent
        columns: 3
        spacing: 44

        Repeater {
            model: ["1#0#000", "1#1#000#1#0#0", "1#2#000#2#0#0", "1#3#000#3#0#0", "1#4#000#4#0#0",
                "1#5#000#5#0#0", "1#6#000#6#0#1", "1#7#000#6#0#9", "1#8#000#1#0#0", "1#9#000", "---",
                "1#-3#x#-1#1#2"]

            Avatar {
                required property string modelData
                required property int index
                size: 96
                avatarUrl: modelData
                hasSeasonPass: index === 8 || index === 9
            }
        }
    }
}
