import QtQuick
import Pelmora.Framework

// A line of a form, as wide as the form. `hint` follows a change of language.
TextField {
    id: line

    property string hint

    width: parent.width

    Binding { target: line.field; property: "placeholder"; value: line.hint }
}
