import QtQuick
import Pelmora.Framework

// The root of a popup's view: a PopupFrame that slides in over the shade and goes back when closed.
// What it holds is stacked in a column; give each `width: parent.width`.
//
//   PopupView { required property RedeemPanel self; panel: self; title: ...; Label { } }
PopupLayer {
    id: view

    default property alias column: frame.content
    property alias title: frame.title
    property alias tone: frame.tone
    property alias closable: frame.closable
    property alias footer: frame.footer
    property alias spacing: frame.spacing
    property alias padding: frame.padding
    readonly property alias room: frame.room
    // Off for a popup that registers no back handler and answers `closeClicked` itself.
    property bool goesBack: true

    signal closeClicked

    PopupFrame {
        id: frame
        onCloseClicked: view.goesBack ? view.panel.GoBack() : view.closeClicked()
    }
}
