pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

// The root of a slide-in panel's view: a sheet at the foot of the screen, under a handle.
Mirrored {
    id: root

    required property InGameAnimatedPanel panel
    default property alias content: holder.data
    property alias title: heading.text
    property real contentHeight: 320
    readonly property real contentWidth: holder.width
    // The buttons of the match screen stay in sight above it.
    readonly property real headroom: 64
    // A pull may begin this far from the top of the screen, or on the handle.
    readonly property real pullBand: 100

    enabled: panel.open

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
        opacity: 0.5 * Math.max(0, 1 - root.panel.drop)
    }

    Blocker { onClicked: root.panel.Hide() }
    Pull { width: parent.width; height: root.pullBand }

    Item {
        id: sheet

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height + root.panel.drop * root.height
        width: Math.min(root.width, 760)
        height: Math.min(root.height - root.headroom,
                         handle.height + root.contentHeight + holder.anchors.bottomMargin)

        Rectangle {
            anchors { fill: parent; leftMargin: -2; rightMargin: -2; bottomMargin: -radius }
            radius: 26
            border { width: 2; color: Theme.brass.bottom }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.groundTop }
                GradientStop { position: 1; color: Theme.groundBottom }
            }

            Lattice { anchors { fill: parent; margins: 8 } strength: 0.035 }
        }
        Blocker {}

        Pull {
            id: handle

            objectName: "Handle"
            width: parent.width
            height: 54

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 9
                width: 44
                height: 5
                radius: 3
                color: Theme.faint
            }
            Label {
                id: heading

                anchors { fill: parent; topMargin: 12 }
                centered: true
                color: Theme.gold
            }
        }

        Item {
            id: holder

            anchors { fill: parent; margins: Theme.margin; topMargin: handle.height }
            anchors.bottomMargin: Theme.margin + Device.safeBottom
        }
    }

    component Pull: MouseArea {
        id: pull

        property real startY

        onPressed: mouse => startY = pull.mapToItem(root, 0, mouse.y).y
        onPositionChanged: mouse => root.panel.Swipe(pull.mapToItem(root, 0, mouse.y).y - startY)
        onReleased: root.panel.EndSwipe()
        onCanceled: root.panel.EndSwipe()
    }
}
