import QtQuick

// Enough of a screen to try each of the pilot's commands on.
Item {
    id: sheet

    property int taps
    property bool late

    width: 400
    height: 600

    component Button: Rectangle {
        width: 100
        height: 50

        MouseArea {
            anchors.fill: parent
            onClicked: ++sheet.taps
        }
    }

    Timer {
        interval: 20000
        running: true
        onTriggered: sheet.late = true
    }

    Column {
        Button { objectName: "Free" }
        Button { objectName: "Off"; enabled: false }
        Button { objectName: "Late"; visible: sheet.late }
        TextInput { objectName: "Field"; width: 100; height: 50 }
        Item {
            objectName: "Outer"
            width: 100
            height: 50

            Button { objectName: "Under" }
            Button { objectName: "Cover" }
        }
    }
}
