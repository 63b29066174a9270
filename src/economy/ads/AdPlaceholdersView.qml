pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Kits
import Pelmora.Framework
import Pelmora.Economy

Mirrored {
    id: view

    required property AdPlaceholders self
    readonly property DesktopAds ads: self.ads

    Rectangle {
        objectName: "AdBanner"
        y: view.ads.bannerTop >= 0 ? view.ads.bannerTop : view.height - height - Device.safeBottom
        width: view.width
        height: view.ads.bannerHeight
        visible: view.ads.bannerVisible
        color: Theme.violet.lip

        Lattice { anchors.fill: parent; strength: 0.08 }
        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Tag { anchors.verticalCenter: parent.verticalCenter; text: Tr.text("Ad-Label") }
            Picture { width: 40; height: 40; name: "gifts/coffee" }
            Label { anchors.verticalCenter: parent.verticalCenter; text: Tr.text("Ad-Placeholder") }
        }
        MouseArea { anchors.fill: parent; onClicked: view.ads.TapBanner() }
    }

    AdvertPage {
        anchors.fill: parent
        visible: view.ads.page === DesktopAds.Advert
        ads: view.ads
    }

    Shade { visible: consent.visible || inspector.visible }

    PopupFrame {
        id: consent

        objectName: "ConsentForm"
        visible: view.ads.page === DesktopAds.Consent
        title: Tr.text("Ad-Consent-Title")
        tone: Theme.violet
        closable: false

        Picture { anchors.horizontalCenter: parent.horizontalCenter; name: "icons/shield" }
        Label {
            width: parent.width
            wrap: true
            centered: true
            text: Tr.text("Ad-Consent-Message")
        }

        footer: ButtonRow {
            id: answers

            SlabButton {
                objectName: "ConsentDecline"
                width: answers.share
                tone: Theme.plum
                text: Tr.text("Ad-Consent-Decline")
                onClicked: view.ads.AnswerConsent(false)
            }
            SlabButton {
                objectName: "ConsentAllow"
                width: answers.share
                text: Tr.text("Ad-Consent-Allow")
                onClicked: view.ads.AnswerConsent(true)
            }
        }
    }

    PopupFrame {
        id: inspector

        objectName: "AdInspector"
        visible: view.ads.page === DesktopAds.Inspector
        title: Tr.text("Ad-Inspector-Title")
        tone: Theme.violet
        onCloseClicked: view.ads.Close()

        Label {
            width: parent.width
            centered: true
            color: Theme.quiet
            text: Tr.format(Tr.text("Ad-Inspector-Test-Devices"), view.ads.testDevices)
        }
        Repeater {
            model: view.ads.inspection

            Row {
                id: row

                required property var modelData

                objectName: "AdBuffer-" + modelData.id
                width: parent.width
                spacing: Theme.margin

                Picture {
                    width: 44
                    height: 44
                    name: row.modelData.ready > 0 ? "icons/ad" : "icons/hourglass"
                }
                Column {
                    width: parent.width - 44 - Theme.margin

                    Label { width: parent.width; text: Tr.text("Ad-Inspector-" + row.modelData.id) }
                    Label {
                        width: parent.width
                        size: Theme.small
                        color: row.modelData.ready > 0 ? Theme.text : Theme.quiet
                        text: Tr.format(Tr.text("Ad-Inspector-Ready"), row.modelData.ready,
                                        row.modelData.size)
                    }
                }
            }
        }
    }
}
