pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Pelmora.Framework
import Pelmora.MatchUi

// The zoom button and the toggles of the slide-in panels.
Row {
    id: row

    required property MatchOverlays overlays
    property bool sandbox: false

    spacing: 8

    IconButton {
        objectName: "ZoomButton"
        visible: !row.sandbox
        icon: row.overlays.camera.zoomed ? "icons/zoom_out" : "icons/zoom_in"
        onClicked: row.overlays.camera.ToggleZoom()
    }
    PanelToggle {
        id: gifts

        objectName: "InGameGiftsToggle"
        visible: row.overlays.offersGifts && !row.sandbox
        enabled: row.overlays.giftsCooldown === 0
        panel: row.overlays.giftsPanel
        glyph: "gift"

        Shape {
            objectName: "GiftsCooldownImage"
            anchors.centerIn: parent
            visible: !gifts.enabled

            ShapePath {
                strokeColor: Theme.gold
                strokeWidth: 3
                fillColor: "transparent"

                PathAngleArc {
                    radiusX: gifts.size / 2 - 1
                    radiusY: radiusX
                    startAngle: -90
                    sweepAngle: 6 * Math.ceil(60 * row.overlays.giftsCooldown)
                }
            }
        }
    }
    PanelToggle {
        objectName: "EmojisToggle"
        visible: row.overlays.offersEmojis && !row.sandbox
        panel: row.overlays.emojisPanel
        glyph: "emoji"
    }
    PanelToggle {
        objectName: "InstantMessageToggle"
        visible: row.overlays.offersPhrases
        panel: row.overlays.phrasesPanel
        glyph: "quick_chat"
    }
    PanelToggle {
        objectName: "InGameChatToggle"
        visible: row.overlays.offersChat && !row.sandbox
        panel: row.overlays.chatPanel
        glyph: "chat"
        dot: row.overlays.chatPanel.unread
    }

    component PanelToggle: IconButton {
        required property InGameAnimatedPanel panel
        property string glyph

        tone: panel.open ? Theme.brass : null
        icon: (panel.open ? "icons/dark/" : "icons/") + glyph
        onClicked: row.overlays.Toggle(panel)
    }
}
