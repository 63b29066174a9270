pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// The view of OffersPopup: the offer grows out of the home screen's offers door into a card with
// its title, the time left, what it gives and its prices above the buy button.
Mirrored {
    id: view

    required property OffersPopup self

    Shade {
        presence: view.self.slide
        onTapped: view.self.TapBackground()
    }

    Item {
        id: holder

        objectName: "Holder"
        width: view.width
        height: view.height
        // The offers door sits low on the home screen, towards its end.
        transform: Scale {
            origin.x: view.width * (Tr.arabic ? 0.2 : 0.8)
            origin.y: view.height * 0.62
            xScale: view.self.slide
            yScale: view.self.slide
        }

        PopupFrame {
            id: frame

            title: Tr.of(view.self.offerTitle)
            tone: Theme.ruby
            spacing: 10
            onCloseClicked: view.self.GoBack()

            Item {
                objectName: "Banner"
                width: parent.width
                height: width * 150 / 320

                Picture {
                    anchors.fill: parent
                    name: "offers/banner"
                }
                Tag {
                    objectName: "OneTimeTitle"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    visible: view.self.oneTime
                    text: Tr.text("Offers-One-Time")
                    tone: Theme.violet
                    size: Theme.body
                }
                Tag {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    visible: !view.self.oneTime
                    implicitWidth: timeRow.width + 24
                    tone: Theme.teal
                    size: Theme.body

                    Amount {
                        id: timeRow
                        anchors.centerIn: parent
                        icon: "offers/hourglass"
                        size: Theme.body
                        text: view.self.timer
                        objectName: "Timer"
                        direction: Label.LeftToRight
                        color: Theme.text
                    }
                }
            }

            OfferItems {
                width: parent.width
                contents: view.self.contents
            }

            OfferPrices {
                anchors.horizontalCenter: parent.horizontalCenter
                contents: view.self.contents
            }

            footer: SlabButton {
                objectName: "BuyButton"
                width: parent.width
                tone: Theme.brass
                text: Tr.text("Offers-Buy")
                onClicked: view.self.BuyOffer()
            }
        }
    }

    Blocker { visible: view.self.closing }
}
