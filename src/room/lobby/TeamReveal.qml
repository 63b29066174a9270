import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The two teams close in on each other.
Item {
    id: reveal

    required property var seats
    property real arrived
    readonly property bool wide: width > height

    NumberAnimation on arrived {
        running: reveal.visible
        from: 0
        to: 1
        duration: 500
        easing.type: Easing.OutQuad
    }

    Picture {
        anchors.centerIn: parent
        width: 700
        height: 700
        name: "backgrounds/rays"
        opacity: reveal.arrived
    }
    ParticleView {
        anchors.centerIn: parent
        scale: 2.5
        effect: reveal.arrived > 0.6 ? "particles/star_home_3" : ""
    }

    Grid {
        anchors.centerIn: parent
        columns: reveal.wide ? 3 : 1
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter
        spacing: 200 - 190 * reveal.arrived
        scale: Math.min(1, reveal.wide ? reveal.width / 1040 : reveal.height / 580)

        Team {
            objectName: "Team1"
            opacity: Math.max(0, (reveal.arrived - 0.4) / 0.6)
            tone: Theme.teal
            first: reveal.seats[0]
            second: reveal.seats[2]
        }
        Item {
            objectName: "VS"
            width: 124
            height: 124
            opacity: Math.min(1, reveal.arrived / 0.6)
            scale: 2 - opacity

            Medallion { anchors.centerIn: parent }
            Label { anchors.centerIn: parent; size: 38; color: Theme.gold; text: Tr.text("Versus") }
        }
        Team {
            objectName: "Team2"
            opacity: Math.max(0, (reveal.arrived - 0.4) / 0.6)
            tone: Theme.ruby
            first: reveal.seats[1]
            second: reveal.seats[3]
        }
    }

    component Team: Slab {
        id: team

        property var first
        property var second

        width: 420
        height: 196
        radius: 26
        patterned: true

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36
            spacing: 24

            PersonBadge { objectName: "Player1"; person: team.first }
            PersonBadge { objectName: "Player2"; person: team.second }
        }
    }
}
