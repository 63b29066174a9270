pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// The view of OffersPanel: a card for every running offer, one under another, or a word that
// there is none for now.
PopupLayer {
    id: view

    required property OffersPanel self

    panel: self

    PopupFrame {
        id: frame

        objectName: "Holder"
        title: Tr.text("Offers-Title")
        tone: Theme.violet
        onCloseClicked: view.self.GoBack()

        ContentState {
            objectName: "NoOffers"
            width: parent.width
            height: 260
            loading: view.self.loading
            empty: !view.self.loading && view.self.noOffers
            emptyIcon: "offers/empty"
            emptyText: Tr.text("Offers-None")
        }

        Repeater {
            objectName: "OffersParent"
            model: view.self.loading ? null : view.self.smallOffers

            SmallOfferCard {
                required property SmallOffer item
                width: frame.width - 2 * 19
                card: item
            }
        }

        footer: SlabButton {
            objectName: "CloseButton"
            width: parent.width
            tone: Theme.violet
            text: Tr.text("Close")
            onClicked: view.self.GoBack()
        }
    }
}
