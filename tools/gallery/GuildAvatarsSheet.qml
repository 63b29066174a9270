pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Framework
import Pelmora.Social

// The guild emblem in the frame and badge of every band of levels, and fed with nonsense.
SectionFrame {
    title: Tr.pick("Guild emblems and levels", "شعارات الديوانيات ومستوياتها")

    Grid {
        anchors.centerIn: parent
        columns: 3
        spacing: 28

        Repeater {
            model: [["1#0#000", 1], ["1#3#000", 3], ["1#5#000", 5], ["1#7#000", 7],
                ["1#11#000", 10], ["---", 1], ["", 12], ["x#y", 4], ["1#99#000", 2]]

            GuildAvatar {
                required property var modelData
                size: 84
                avatarUrl: modelData[0]
                level: modelData[1]
            }
        }
    }
}
