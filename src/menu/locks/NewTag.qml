import QtQuick
import Pelmora.Framework

// Marks a feature that a level-up has just opened.
Tag {
    text: Tr.text("Feature-New")
    size: Theme.tiny
    tone: Theme.green
}
