pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

// The options of a card. It comes up over the hand, so that the board stays in sight.
Item {
    id: root

    required property Interactable chooser
    // Where the local seat's portrait and name end, which the chooser leaves in sight when there is
    // room for it beside them.
    property real seatRight
    readonly property bool wide: width > height
    readonly property real besideSeat: root.width - root.seatRight - 18
    readonly property bool clearsSeat: !wide && besideSeat >= 360
    // In a low window it sits tight under the seat on the right, and keeps its name in sight.
    readonly property real padding: wide ? 10 : 14

    visible: chooser.showing

    Panel {
        objectName: "Chooser"
        x: root.wide ? root.width - width - 8
           : root.clearsSeat ? Math.max(root.seatRight + 8, (root.width - width) / 2)
           : (root.width - width) / 2
        y: root.height - (height + 10 + Device.safeBottom) * root.chooser.slide
        width: root.wide ? 344 : Math.min(root.clearsSeat ? root.besideSeat : root.width - 20, 450)
        height: Math.max(content.height, card.height) + 2 * root.padding
        selected: true

        Blocker {}
        Mirrored {
            anchors.fill: parent
            anchors.margins: root.padding

            Picture {
                id: card

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: root.wide ? 64 : 92
                height: width * 170 / 120
                name: root.chooser.cardImage
            }
            Column {
                id: content

                anchors.left: card.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: root.wide ? 4 : 8

                Label {
                    width: parent.width
                    centered: true
                    color: Theme.gold
                    text: root.chooser.title
                }
                Grid {
                    id: buttons

                    width: parent.width
                    columns: root.chooser.grid ? 4 : 1
                    spacing: root.wide ? 6 : 8

                    Repeater {
                        model: root.chooser.options

                        SlabButton {
                            required property var modelData
                            required property int index

                            objectName: "Option" + index
                            width: (buttons.width + buttons.spacing) / buttons.columns - buttons.spacing
                            height: root.wide ? Theme.target : 50
                            compact: !root.chooser.grid
                            enabled: modelData.enabled
                            text: modelData.text
                            onClicked: root.chooser.Choose(index)
                        }
                    }
                }
            }
        }
    }
}
