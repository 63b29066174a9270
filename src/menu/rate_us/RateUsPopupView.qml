import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

// A radar that searches the table for happy players, a word of thanks, and the three answers:
// rate now, later, or never.
PopupView {
    id: view

    required property RateUsPopup self

    panel: self
    title: Tr.text("RateUs-Title")
    tone: Theme.brass
    spacing: 12

    Item {
        objectName: "Radar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 230
        height: 236

        Picture {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: 210
            height: 210
            name: "rate_us/dial"

            Picture {
                objectName: "SearchRadar"
                anchors.centerIn: parent
                width: 182
                height: 182
                name: "rate_us/sweep"
                rotation: -view.self.radarAngle
            }
        }
        Picture {
            objectName: "RateUsBanner"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 230
            height: 43
            name: "rate_us/banner_" + (Tr.arabic ? "ar" : "en")
        }
    }

    Label {
        objectName: "RateUsMessage"
        width: parent.width
        wrap: true
        centered: true
        size: Theme.body
        color: Theme.text
        text: Tr.text("RateUs-Message")
    }

    footer: Column {
        width: parent ? parent.width : 0
        spacing: 10

        SlabButton {
            objectName: "RateUsButton"
            width: parent.width
            tone: Theme.brass
            icon: "rate_us/star"
            text: Tr.text("RateUs-Rate")
            onClicked: view.self.Rate()
        }
        ButtonRow {
            SlabButton {
                objectName: "LaterButton"
                width: parent.share
                tone: Theme.teal
                compact: true
                text: Tr.text("RateUs-Later")
                onClicked: view.self.Later()
            }
            SlabButton {
                objectName: "NeverButton"
                width: parent.share
                tone: Theme.violet
                compact: true
                text: Tr.text("RateUs-Never")
                onClicked: view.self.Never()
            }
        }
    }
}
