import QtQuick
import Pelmora.Framework

PopupView {
    title: Tr.pick("Room options", "خيارات الغرفة")

    Label {
        width: parent.width
        text: Tr.pick("Choose how this table plays. Your friends see it before they join.",
                      "اختر طريقة اللعب على هذه الطاولة. سيراها أصدقاؤك قبل انضمامهم.")
        wrap: true
        centered: true
        color: Theme.quiet
    }

    Tabs { width: parent.width; model: [Tr.text("Basic"), Tr.text("Complex")] }

    ListRow {
        width: parent.width
        icon: "icons/lock"
        text: Tr.pick("Ask for a PIN", "طلب رمز سري")
        Toggle { checked: true }
    }

    ListRow {
        width: parent.width
        icon: "icons/mic"
        text: Tr.pick("Voice chat", "المحادثة الصوتية")
        Toggle {}
    }

    footer: SlabButton { width: parent.width; text: Tr.pick("Create room", "إنشاء الغرفة") }
}
