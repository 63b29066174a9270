import QtQuick
import Pelmora.Framework

// Pull to refresh for a vertical list. Pulled past its end, the list shows a growing spinner; past
// the threshold that stays open and `refresh` is raised, until `hideLoading` is called.
Item {
    id: indicator

    required property Flickable view
    // Where the list is put whenever it appears: 1 is the top, 0 the bottom.
    property real defaultNormalizedPos: 1
    // Negative for a pull down at the top, positive for a pull up at the bottom.
    property real threshold: -80
    property real maxSize: 56
    property bool isEnabled: true
    property bool isTriggered: false

    readonly property bool atTop: threshold < 0
    readonly property real start: view.originY - view.topMargin
    readonly property real end: Math.max(
        start, view.originY + view.contentHeight + view.bottomMargin - view.height)
    readonly property real pull: isEnabled ? (view.contentY - (atTop ? start : end)) / threshold : 0
    readonly property real share: Math.max(0, Math.min(1, pull))
    property real openSize: 0

    signal refresh

    function hideLoading() { triggerLoad(false) }

    function triggerLoad(status) {
        if (status === isTriggered) return
        isTriggered = status
        snap.from = status ? Math.abs(threshold) : maxSize
        snap.to = status ? maxSize : 0
        snap.restart()
        if (status) refresh()
    }

    function placeList() { view.contentY = end + (start - end) * defaultNormalizedPos }

    parent: view
    y: atTop ? 0 : view.height - height
    width: view.width
    height: isTriggered || snap.running ? openSize : share * Math.abs(threshold)
    opacity: isTriggered ? 1 : share
    onPullChanged: if (pull > 1) triggerLoad(true)
    onVisibleChanged: if (visible) placing.restart()

    // A frame later, when the list has laid out its rows.
    Timer {
        id: placing
        interval: 1
        running: true
        onTriggered: indicator.placeList()
    }

    NumberAnimation {
        id: snap
        target: indicator
        property: "openSize"
        duration: 150
        easing { type: Easing.Bezier; bezierCurve: Curves.standardEaseIn }
    }

    Well {
        objectName: "loadingSpace"
        anchors.centerIn: parent
        width: Math.min(Theme.target, parent.height)
        height: width
        color: Theme.groundBottom
        visible: indicator.isTriggered || indicator.pull > 0.15

        Spinner {
            anchors.centerIn: parent
            size: parent.width * 0.8
        }
    }
}
