import QtQuick
import Pelmora.Framework

// Lays out everything inside it from the right while the language is Arabic: anchors, rows,
// grids and lists turn around. The section and popup frames are such items already; wrap any
// other menu in one. The game flips its layouts this way only; LTRUI chooses per aspect when.
Item {
    property bool flipped: Tr.arabic

    LayoutMirroring.enabled: flipped
    LayoutMirroring.childrenInherit: true
}
