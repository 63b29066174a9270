pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// The no-ads tile and the season-pass tile, each half the row, or the whole of it alone.
Item {
    id: strip

    // A recycled row may hand over another kind of part for a moment, before its view changes.
    property var part
    readonly property bool noAds: !!part && part.noAdsVisible === true
    readonly property bool seasonPass: !!part && part.seasonPassVisible === true
    readonly property int shown: (noAds ? 1 : 0) + (seasonPass ? 1 : 0)

    implicitHeight: 168

    Row {
        anchors { fill: parent; topMargin: 6; bottomMargin: 4 }

        Repeater {
            model: [
                { name: "NoAdsPundleHolder", button: "NoAdsBuyButton", art: "store/no_ads_bundle",
                  tone: Theme.teal, noAds: true },
                { name: "SeasonPassHolder", button: "SeasonPassBuyButton", art: "store/season_pass",
                  tone: Theme.brass, noAds: false }
            ]

            Pressable {
                id: banner

                required property var modelData
                readonly property bool noAds: modelData.noAds

                objectName: modelData.name
                visible: noAds ? strip.noAds : strip.seasonPass
                width: strip.width / Math.max(1, strip.shown)
                height: parent.height
                onClicked: noAds ? strip.part.OpenNoAds() : strip.part.OpenSeasonPass()

                Panel {
                    anchors { fill: parent; margins: 4 }
                    radius: Theme.smallRadius
                    selected: true
                    topColor: banner.noAds ? "#1f5f63" : "#6a3a12"
                    bottomColor: banner.noAds ? "#0f2f3a" : "#3a1a0a"
                }
                Picture {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
                    width: Math.min(parent.width - 24, (parent.height - 70) * 1.6)
                    height: width / 1.6
                    name: banner.modelData.art
                }
                Label {
                    anchors {
                        left: parent.left; right: parent.right; bottom: button.top
                        leftMargin: 10; rightMargin: 10
                    }
                    height: 24
                    centered: true
                    size: Theme.small
                    color: Theme.text
                    shadow: Theme.dim
                    text: banner.noAds ? Tr.text("Packs-NoAds-Title")
                                       : Tr.of(strip.seasonPass ? strip.part.seasonTitle : [])
                }
                SlabButton {
                    id: button
                    objectName: banner.modelData.button
                    anchors {
                        horizontalCenter: parent.horizontalCenter; bottom: parent.bottom
                        bottomMargin: 10
                    }
                    compact: true
                    width: Math.min(parent.width - 24, Math.max(implicitWidth, 120))
                    tone: banner.noAds ? Theme.teal : Theme.brass
                    text: banner.noAds ? Tr.of(strip.noAds ? strip.part.noAdsCaption : [])
                                       : Tr.text("Packs-Buy")
                    onClicked: banner.clicked()
                }
            }
        }
    }
}
