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
    // The list's ends, less the room made for the indicator while it is open.
    readonly property real start: view.originY - (open && atTop ? restMargin : view.topMargin)
    readonly property real end: Math.max(start, view.originY + view.contentHeight - view.height
                                         + (open && !atTop ? restMargin : view.bottomMargin))
    readonly property real pull: isEnabled ? (view.contentY - (atTop ? start : end)) / threshold : 0
    readonly property real share: Math.max(0, Math.min(1, pull))
    property real openSize: 0

    signal refresh

    function hideLoading() { triggerLoad(false) }

    function triggerLoad(status) {
        if (status === isTriggered) return
        if (!open) restMargin = atTop ? view.topMargin : view.bottomMargin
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
    height: open ? openSize : share * Math.abs(threshold)
    opacity: isTriggered ? 1 : share
    // Later, since opening moves the ends that the pull is measured from.
    onPullChanged: if (pull > 1) opening.start()
    onVisibleChanged: if (visible) placing.restart()

    // A frame later, when the list has laid out its rows.
    Timer {
        id: placing
        interval: 1
        running: true
        onTriggered: indicator.placeList()
    }

    // While open, the list makes room for it instead of being covered.
    property real restMargin: 0
    readonly property bool open: isTriggered || snap.running
    onOpenChanged: if (!open) view.returnToBounds()
    Binding {
        target: indicator.view
        property: indicator.atTop ? "topMargin" : "bottomMargin"
        value: indicator.restMargin + indicator.openSize
        when: indicator.open
    }

    Timer {
        id: opening
        interval: 0
        onTriggered: indicator.triggerLoad(true)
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
