import QtQuick
import Pelmora.Framework

// The root of a popup's view that draws its own card. What it holds slides in over the shade; give
// the card a Blocker, or a tap on it counts as one on the background.
Mirrored {
    id: view

    required property LevelThreePanel panel
    default property alias content: holder.data

    Shade {
        presence: view.panel.slide
        onTapped: view.panel.TapBackground()
    }

    Item {
        id: holder
        y: (1 - view.panel.slide) * view.height
        width: view.width
        height: view.height
    }

    Blocker { visible: view.panel.closing }
}
