import QtQuick
import Pelmora.Framework

// The root of a section's view: a SectionFrame that slides with its panel and goes back.
//
//   SectionView { required property FriendsTab self; panel: self; title: ...; ContentList { } }
SectionFrame {
    id: view

    required property LevelTwoPanel panel
    // Scrolled to its end whenever the section opens.
    property Flickable scrollRect: null

    transform: Translate { y: (1 - view.panel.slide) * view.height }
    onBackClicked: panel.GoBack()

    Connections {
        target: view.panel

        function onScrollReset() {
            const list = view.scrollRect
            if (list)
                list.contentY = list.originY + Math.max(0, list.contentHeight - list.height)
        }
    }
}
