import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// The view of a SmallOffer: what the offer gives, the time left, its prices and a buy button.
Item {
    id: view

    required property SmallOffer card

    objectName: "SmallOffer_" + card.offerId
    height: body.y + body.height + 14
    scale: 0.95

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.teal.bottom
    }
    Rectangle {
        anchors { fill: parent; margins: 2 }
        radius: Theme.radius - 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#5b2352" }
            GradientStop { position: 1; color: "#2b0e28" }
        }
        Lattice { anchors.fill: parent; strength: 0.06 }
    }

    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 10

        Tag {
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: left.width + 24
            tone: Theme.teal

            Amount {
                id: left
                objectName: "TimeLeft"
                anchors.centerIn: parent
                icon: "offers/hourglass"
                size: Theme.small
                text: view.card.timeLeft
                direction: Label.LeftToRight
                color: Theme.text
            }
        }

        OfferItems {
            width: parent.width
            contents: view.card.contents
        }

        Item {
            width: parent.width
            height: 48

            OfferPrices {
                anchors { verticalCenter: parent.verticalCenter; left: parent.left }
                size: Theme.body + 3
                contents: view.card.contents
            }
            SlabButton {
                objectName: "BuyButton"
                anchors { verticalCenter: parent.verticalCenter; right: parent.right }
                width: Math.min(150, parent.width * 0.42)
                tone: Theme.brass
                text: Tr.text("Offers-Buy")
                onClicked: view.card.BuyOffer()
            }
        }
    }
}
