import QtQuick
import Pelmora.Framework

Label {
    required property QtObject self

    text: "inset"
}
