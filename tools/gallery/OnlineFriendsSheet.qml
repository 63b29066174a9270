import QtQuick
import Pelmora.Framework
import Pelmora.Room

// Rows of an invite list: with few coins, with many, with long names, and with no coins shown.
Mirrored {
    Ground { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Friend { avatarUrl: "1#1#000"; name: "Huda"; coins: 9999 }
        Friend { avatarUrl: "1#4#000#2#0#0"; name: "أبو فهد"; coins: 12000 }
        Friend { avatarUrl: "1#7#000"; name: "<b>Abdulrahman</b> ".repeat(4); coins: 5200000000 }
        Friend { avatarUrl: "1#9#000#5#0#0"; name: "عبد الرحمن بن خالد ".repeat(4); coins: 0 }
        Friend { name: "Omar" }
    }

    component Friend: OnlineFriendElement { width: 420 }
}
