import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

Mirrored {
    id: view

    required property NotificationPopUpElement self

    // It leaves the side-menu button free.
    ListRow {
        objectName: "notificationPopUp"
        anchors { right: parent.right; rightMargin: Theme.gap }
        y: Device.safeTop + 8 - 200 * (1 - view.self.slide)
        width: Math.min(view.width - 76, Theme.popupWidth)
        height: 60
        selected: true
        tappable: true
        icon: view.self.icon
        text: view.self.text
        direction: Label.Content
        onClicked: view.self.Hide()
    }
}
