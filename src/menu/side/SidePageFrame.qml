import QtQuick
import Pelmora.Framework
import Pelmora.Menu

// The root of a side page's view.
SectionFrame {
    required property SidePage page

    opacity: page.alpha
    onBackClicked: page.GoBack()
}
