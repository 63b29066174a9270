import QtQuick

// Lets what it holds spring into view, `delay` milliseconds after it is made.
Item {
    id: holder

    property int delay: 0

    scale: 0

    SequentialAnimation {
        running: true

        PauseAnimation { duration: holder.delay }
        NumberAnimation {
            target: holder
            property: "scale"
            to: 1
            duration: 450
            easing.type: Easing.OutBack
        }
    }
}
