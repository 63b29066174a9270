import QtQuick
import Pelmora.Framework

// The plum wall behind every menu.
Rectangle {
    gradient: Gradient {
        GradientStop { id: above; position: 0; color: Theme.groundTop }
        GradientStop { id: below; position: 1; color: Theme.groundBottom }
    }

    Lattice { anchors.fill: parent }

    PelmoraOnlineColor { backgroundGraphics: [above, below] }
}
