import QtQuick
import Pelmora.Framework

SectionFrame {
    id: sheet

    required property FlipIconAnimation flip
    required property var moons

    title: Tr.pick("Inputs and meters", "الحقول والمؤشرات")

    ScrollColumn {
        anchors.fill: parent
        spacing: 12

        Tabs {
            width: parent.width
            model: [Tr.pick("Friends", "الأصدقاء"), { text: Tr.pick("Requests", "الطلبات"), count: 4 },
                Tr.pick("Blocked", "المحظورون")]
        }

        ListRow {
            width: parent.width
            icon: "icons/music"
            text: Tr.pick("Music", "الموسيقى")
            detail: Tr.pick("An evening in the majlis", "أمسية في المجلس")
            Toggle { checked: true }
        }

        Row {
            spacing: 16
            Toggle {}
            Toggle { checked: true; enabled: false }
            CheckBox { checked: true; text: Tr.pick("Private", "خاصة") }
            CheckBox { round: true; checked: true }
            CheckBox { round: true }
        }

        ButtonRow {
            id: sliders
            Slider { width: sliders.share; value: 0.7 }
            Slider { width: sliders.share; value: 0.3; enabled: false }
        }

        TextField {
            width: parent.width
            icon: "icons/quiet/search"
            field.placeholder: Tr.pick("Search by id", "ابحث بالرقم")
        }

        TextField {
            width: parent.width
            field { text: "سامي الخليجي"; characterLimit: 60 }
        }

        TextBox {
            objectName: "Status"
            width: parent.width
            minLines: 1
            field.characterLimit: 120
            field.text: Tr.pick("Always up for a match after sunset, and I never forget a swap.",
                                "جاهز دائمًا لمباراة بعد الغروب، ولا أنسى من بدّل حجري أبدًا.")
        }

        ProgressBar { width: parent.width; value: 0.62 }
        ProgressBar { width: parent.width; value: 0.3; tone: Theme.violet; text: "3/10" }

        Row {
            spacing: 26
            Spinner { anchors.verticalCenter: parent.verticalCenter }
            Medallion { icon: "icons/trophy" }
            FlipIcon {
                anchors.verticalCenter: parent.verticalCenter
                animation: sheet.flip
                icon: "icons/light/star"
            }
            FrameGemsHolderScript { anchors.verticalCenter: parent.verticalCenter; level: 3 }
        }

        Row {
            spacing: 28
            Moon { phaser: sheet.moons[0] }
            Moon { phaser: sheet.moons[1] }
            Moon { phaser: sheet.moons[2] }
            Moon { phaser: sheet.moons[3] }
        }
    }
}
