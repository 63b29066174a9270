import QtQuick
import Pelmora.Framework

// Lays out everything inside it from the right while the language is Arabic. The section and
// popup frames are such items already; wrap any other menu in one.
Item {
    LayoutMirroring.enabled: Tr.arabic
    LayoutMirroring.childrenInherit: true
}
