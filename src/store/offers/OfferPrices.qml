import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// An offer's old price, struck through, beside its new one.
Row {
    id: view

    required property OfferContents contents
    property int size: Theme.title

    spacing: 14

    Item {
        objectName: "OldPriceGroup"
        anchors.verticalCenter: parent.verticalCenter
        width: old.contentWidth
        height: old.height
        visible: view.contents.oldPriceShown

        Label {
            id: old
            objectName: "OldPrice"
            text: view.contents.oldPrice
            size: view.size - 6
            color: Theme.quiet
            direction: Label.LeftToRight
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: -2
            width: parent.width + 4
            height: 2
            rotation: -8
            color: Theme.ruby.top
        }
    }
    Label {
        objectName: "Price"
        anchors.verticalCenter: parent.verticalCenter
        text: view.contents.price
        size: view.size
        color: Theme.gold
        shadow: Theme.dim
        direction: Label.LeftToRight
    }
}
