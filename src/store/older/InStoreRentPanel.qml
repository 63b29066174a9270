import QtQuick
import Pelmora.Engine
import Pelmora.Economy
import Pelmora.Framework
import Pelmora.Store

// The older section's bottom panel: the previewed item, and renting it or wearing it.
Item {
    id: panel

    required property InStorePanel self

    objectName: "BottomPanel"

    Blocker { anchors.fill: parent }
    Panel { anchors.fill: parent; selected: true }

    Item {
        id: picture

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 14 }
        width: height

        Well { anchors.fill: parent; radius: Theme.smallRadius }
        StoreLook {
            objectName: "RentableItemImage"
            anchors { fill: parent; margins: 8 }
            item: panel.self.rentableItemImage
        }
    }

    Column {
        anchors { left: picture.right; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 8

        Label {
            width: parent.width
            height: 28
            text: Tr.of(panel.self.rentableItemImage.names)
            size: Theme.title - 4
            color: Theme.gold
            shadow: Theme.dim
        }

        // Owned: the time left, and wearing it.
        Column {
            objectName: "RentTimeHolder"
            width: parent.width
            spacing: 8
            visible: panel.self.owned

            Label {
                objectName: "TimeoutText"
                width: parent.width
                height: 24
                visible: panel.self.rentTimeShown
                text: Tr.format(Tr.pick("Ends in {0}", "يتبقى {0}"),
                                Tr.ltr(panel.self.timeoutText))
                color: Theme.quiet
            }
            Label {
                width: parent.width
                height: 24
                visible: !panel.self.rentTimeShown
                text: Tr.pick("Yours for good", "لك إلى الأبد")
                color: Theme.quiet
            }
            SlabButton {
                objectName: "SelectButton"
                width: parent.width
                compact: true
                visible: panel.self.selectVisible
                enabled: panel.self.selectInteractable
                tone: Theme.teal
                text: panel.self.selectButtonText
                onClicked: panel.self.Select()
            }
        }

        // Not owned: the price for its period, and renting it.
        Column {
            objectName: "RentButtonHolder"
            width: parent.width
            spacing: 8
            visible: !panel.self.owned

            Label {
                objectName: "RentPrice"
                width: parent.width
                height: 24
                text: panel.self.rentPrice
                color: Theme.text
            }
            SlabButton {
                objectName: "RentButton"
                width: parent.width
                compact: true
                icon: "icons/coin"
                text: Tr.pick("Rent", "استئجار")
                onClicked: panel.self.Rent()
            }
        }
    }
}
