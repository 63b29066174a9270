import QtQuick

// One property's value in each orientation. Where none is given, the item's first value stands in.
QtObject {
    required property string name
    property var portrait
    property var landscape
}
