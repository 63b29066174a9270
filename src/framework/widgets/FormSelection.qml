import QtQuick
import Pelmora.Framework

// Marks the form field that has the focus: `outline` shows while it has, and `shadow` once it has
// lost it. Every field frame marks itself so; a layout may give a field more marks.
Item {
    id: selection

    property bool selected: false
    property Item outline
    property Item shadow
    property bool deselected: false

    visible: false
    onSelectedChanged: deselected = !selected

    Binding { target: selection.outline; property: "visible"; value: selection.selected }
    Binding { target: selection.shadow; property: "visible"; value: selection.deselected }
}
