pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

PopupLayer {
    id: view

    required property RemoteMessages self
    readonly property int count: self.banners.count
    // A wide window keeps the close button beside the banner, so the banner takes more height.
    readonly property real cardHeight: Math.min(height - (Device.landscape ? 100 : 150),
                                                (width - 96) * 790 / 410)
    readonly property real cardWidth: cardHeight * 410 / 790
    // From one banner to the next, in the direction of reading.
    readonly property real pitch: (Tr.arabic ? -1 : 1) * cardWidth

    panel: self

    MouseArea {
        id: carousel

        property real grabbed

        objectName: "PhoneScrollRect"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Device.landscape ? -28 : 0
        width: view.width
        height: view.cardHeight
        onPressed: mouse => grabbed = view.self.position + mouse.x / view.pitch
        onPositionChanged: mouse => view.self.DragTo(grabbed - mouse.x / view.pitch)
        onReleased: view.self.Snap()
        onCanceled: view.self.Snap()

        Repeater {
            model: view.self.banners

            Item {
                id: banner

                required property NewsElement item
                required property int index
                readonly property real offset: (index - view.self.position) * view.pitch
                readonly property real depth: Math.min(1, Math.abs(offset) / (view.width / 2))

                objectName: "News" + index
                x: (view.width - width) / 2 + offset
                width: view.cardWidth
                height: view.cardHeight
                scale: 1 - 0.15 * depth

                Panel { anchors { fill: parent; margins: -3 } radius: 24; selected: true }
                TextureView {
                    anchors.fill: parent
                    image: banner.item.image
                    crop: true
                    radius: 21
                }
                ContentState {
                    anchors.fill: parent
                    loading: banner.item.loading
                    failed: banner.item.failed
                    onRetry: banner.item.Retry()
                }
                SlabButton {
                    objectName: "NewsLink"
                    anchors { bottom: parent.bottom; bottomMargin: banner.height * 0.05 }
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: banner.width * 0.76
                    // A small banner gets the list's smaller button, so that it hides less of it.
                    compact: banner.height < 560
                    visible: banner.item.hasLink
                    text: banner.item.buttonText
                    onClicked: banner.item.Follow()
                }
                Rectangle {
                    anchors { fill: parent; margins: -3 }
                    radius: 24
                    color: "black"
                    opacity: 0.8 * banner.depth
                }
            }
        }
    }
    IconButton {
        objectName: "CloseButton"
        anchors {
            bottom: Device.landscape ? undefined : carousel.top
            bottomMargin: 18
            top: Device.landscape ? parent.top : undefined
            topMargin: Theme.margin + Device.safeTop
            right: parent.right
            rightMargin: 26
        }
        tone: Theme.ruby
        icon: "widgets/close"
        iconSize: 20
        onClicked: view.self.GoBack()
    }
    Row {
        anchors { top: carousel.bottom; topMargin: 18; horizontalCenter: parent.horizontalCenter }
        spacing: 14
        visible: view.count > 1

        IconButton {
            objectName: "PrevButton"
            tone: Theme.plum
            icon: "icons/chevron_left"
            directional: true
            enabled: view.self.currentIndex > 0
            onClicked: view.self.SwitchNews(view.self.currentIndex - 1)
        }
        PageDots { count: view.count; current: view.self.currentIndex }
        IconButton {
            objectName: "NextButton"
            tone: Theme.plum
            icon: "icons/chevron_right"
            directional: true
            enabled: view.self.currentIndex < view.count - 1
            onClicked: view.self.SwitchNews(view.self.currentIndex + 1)
        }
    }
}
