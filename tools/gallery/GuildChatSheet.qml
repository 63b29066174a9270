import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The guild's chat as the guild page holds it.
SectionFrame {
    id: sheet

    property QtObject chat

    title: Tr.pick("Guild chat", "محادثة الديوانية")

    ViewSlot {
        anchors.fill: parent
        screen: sheet.chat
    }
}
