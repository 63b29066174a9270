import QtQuick
import Pelmora.Framework

// Inside a safe area, reaches back out to the edges of the screen.
IOSSafeArea {
    anchors { topMargin: -topInset; bottomMargin: -bottomInset }
}
