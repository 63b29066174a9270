import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

// An event's card in the events tab, in the event's own colours.
Item {
    id: card

    required property EventListing item

    objectName: "Event_" + card.item.eventId
    implicitWidth: 340
    implicitHeight: 150

    Pressable {
        id: press
        objectName: "EventButton"
        anchors.fill: parent
        onClicked: card.item.OpenButtonAction()
    }

    Rectangle {
        id: frame
        objectName: "Border"
        anchors.fill: parent
        radius: Theme.radius
        color: card.item.border
        scale: press.pressed ? 0.98 : 1

        Rectangle {
            objectName: "Slice"
            anchors { fill: parent; margins: 4 }
            radius: Theme.radius - 4
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(card.item.slice, 1.25) }
                GradientStop { position: 1; color: Qt.darker(card.item.slice, 1.6) }
            }
            clip: true

            RemotePicture {
                objectName: "BackLogo"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: parent.height * 1.3
                height: parent.height * 1.3
                opacity: 0.35
                storagePath: card.item.backLogoPath
                onFailed: card.item.LogoFailed(true)
            }
        }

        RemotePicture {
            id: logo
            objectName: "Logo"
            anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 112
            height: 112
            storagePath: card.item.logoPath
            onFailed: card.item.LogoFailed(false)
        }

        Column {
            anchors {
                left: logo.right; leftMargin: Theme.gap
                right: parent.right; rightMargin: Theme.margin
                verticalCenter: parent.verticalCenter
            }
            spacing: 6

            Label {
                objectName: "TitleText"
                width: parent.width
                size: Theme.title
                shadow: Theme.shadow
                text: card.item.titleText
            }
            Label {
                objectName: "Timer"
                width: parent.width
                wrap: true
                maxLines: 2
                size: Theme.small
                color: Theme.text
                text: card.item.timer.text
            }
            Row {
                spacing: Theme.gap

                Tag {
                    objectName: "RegisterText"
                    visible: card.item.registerShown
                    tone: Theme.green
                    text: card.item.registerText
                }
                Tag {
                    objectName: "StartedText"
                    visible: card.item.startedShown
                    tone: Theme.ruby
                    text: Tr.text("Event-Started")
                }
                Amount {
                    objectName: "PriceText"
                    visible: card.item.priceShown
                    icon: "icons/gem"
                    text: card.item.priceText
                }
            }
        }
    }
}
