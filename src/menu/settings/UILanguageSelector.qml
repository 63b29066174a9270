import QtQuick
import Pelmora.Framework
import Pelmora.Menu

// English or Arabic, each in its own words and always in the same place.
Tabs {
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    model: [{text: "English", name: "English"}, {text: "العربية", name: "Arabic"}]
    currentIndex: Tr.language
    onPicked: index => languages.Select(index)

    LanguageSwitch { id: languages }
}
