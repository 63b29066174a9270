import QtQuick
import Pelmora.Framework

PopupView {
    required property LevelThreePanel self

    panel: self
    title: "Popup"
}
