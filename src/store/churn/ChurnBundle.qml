pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// One bundle of the churn gift's choice: its rewards in one or two rows. It rises into place,
// and a tap picks it.
Item {
    id: view

    required property ChurnBundleItem bundle
    readonly property int widest: Math.max(1, bundle.firstContent.count)
    readonly property real cell: Math.min(78, (width - 40) / widest - 6)

    objectName: "ChurnBundle_" + bundle.index
    height: rows.height + 24
    visible: bundle.cellVisible
    opacity: bundle.risen ? 1 : 0
    transform: Translate { y: view.bundle.risen ? 0 : 50; Behavior on y { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } } }
    Behavior on opacity { NumberAnimation { duration: 250 } }

    Panel {
        anchors.fill: parent
        selected: view.bundle.picked
    }
    Column {
        id: rows

        anchors.centerIn: parent
        spacing: 6

        Repeater {
            model: [view.bundle.firstContent, view.bundle.secondContent]

            Row {
                id: row

                required property var modelData

                // A repeated row meets its column a moment after it is made.
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                spacing: 6
                visible: modelData.count > 0

                Repeater {
                    model: row.modelData

                    RewardCell {
                        width: view.cell
                        height: view.cell * 1.05
                        showDay: false
                    }
                }
            }
        }
    }
    Pressable {
        objectName: "select"
        anchors.fill: parent
        enabled: view.bundle.risen && !view.bundle.picked
        onClicked: view.bundle.Select()
    }
}
