pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

Mirrored {
    id: view

    required property NavBar self
    readonly property var newFeatures: self.newFeatures

    Rectangle {
        id: header

        width: view.width
        height: Device.safeTop + Theme.headerHeight
        color: "#b31c0a1a"

        Blocker {}
        Divider { anchors.verticalCenter: parent.bottom; width: header.width }

        IconButton {
            id: menuButton

            objectName: "MenuButton"
            anchors { left: parent.left; leftMargin: 12; bottom: parent.bottom; bottomMargin: 14 }
            // Above the guidance's shade, locked: a tap says why it does not open.
            z: 1
            count: view.self.useBack ? 0 : view.self.notificationCount + view.self.mailCount
            onClicked: view.self.PressMenuButton()
            onCountChanged: if (count > 0) punch.restart()

            NumberAnimation on scale {
                id: punch

                running: false
                from: 1.5; to: 1; duration: 500; easing.type: Easing.OutElastic
            }

            Picture {
                anchors { fill: parent; margins: 10 }
                name: "icons/menu"
                opacity: (1 - view.self.backIconAlpha) * (view.self.dimmed ? 0.4 : 1)
            }

            Picture {
                anchors { fill: parent; margins: 10 }
                name: "icons/back"
                mirror: Tr.arabic
                opacity: view.self.backIconAlpha
            }

            Picture {
                objectName: "MenuLock"
                anchors { right: parent.right; bottom: parent.bottom; margins: -2 }
                width: 20
                height: 20
                visible: view.self.dimmed
                name: "icons/lock"
            }
        }

        Picture {
            anchors { horizontalCenter: parent.horizontalCenter }
            anchors.verticalCenter: menuButton.verticalCenter
            width: 150
            height: 52
            visible: !view.self.topBar.currencyShown
            name: Tr.pick("brand/wordmark_en", "brand/wordmark_ar")
        }

        Wallet {
            anchors { right: parent.right; rightMargin: 14 }
            anchors.verticalCenter: menuButton.verticalCenter
            bar: view.self.topBar
            leadsToStore: !view.self.useBack
        }

        GuidanceShade { anchors.fill: parent; visible: view.self.dimmed }
    }

    Rectangle {
        id: bar

        objectName: "NavBar"
        y: view.height - height * view.self.slide
        width: view.width
        height: Theme.tabBarHeight + Device.safeBottom
        opacity: view.self.alpha
        visible: opacity > 0
        enabled: view.self.interactable
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panelTop }
            GradientStop { position: 1; color: Theme.panelBottom }
        }

        Blocker {}
        Rectangle { width: bar.width; height: 1.5; color: Theme.gold; opacity: 0.7 }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: view.self.toggles

                NavTab {
                    id: tab

                    width: (Math.min(bar.width, Theme.pageWidth) - 8) / view.self.toggles.count
                    height: Theme.tabBarHeight
                    rise: view.self.dimmed ? -4 : 14
                    isNew: view.newFeatures.includes(tab.item.name)
                }
            }
        }

        GuidanceShade { anchors.fill: parent; visible: view.self.dimmed }
    }

    Blocker { objectName: "RaycastBlocker"; visible: view.self.blocked }
}
