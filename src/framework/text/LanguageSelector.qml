pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Framework

// Keeps its parent in the current language: a picture takes one of `sprites`, a label one of
// `texts` or the text of `key`, and otherwise only one of `objects` is shown. The lists are
// indexed by language.
Item {
    id: selector

    property Item target: parent
    property string key
    property var texts: []
    property var sprites: []
    property list<Item> objects
    // Moves a label's text to the side where reading starts, or with `invertAlignment` ends.
    property bool changeAlignment: false
    property bool invertAlignment: false
    // Shows a backslash followed by "n" as a line break.
    property bool fixNewlines: false

    readonly property bool forImage: !!target && sprites.length > 0 && "source" in target
    readonly property bool forText: !!target && !forImage && "text" in target
    readonly property string text: key !== "" ? Tr.text(key) : Tr.of(texts)

    visible: false

    Binding {
        target: selector.target
        property: "name"
        when: selector.forImage
        value: Tr.of(selector.sprites)
    }

    Binding {
        target: selector.target
        property: "text"
        when: selector.forText && (selector.key !== "" || selector.texts.length > 0)
        value: selector.fixNewlines ? selector.text.replace(/\\n/g, "\n") : selector.text
    }

    Binding {
        readonly property bool onRight: Tr.arabic !== selector.invertAlignment

        target: selector.target
        property: "horizontalAlignment"
        when: selector.forText && selector.changeAlignment
        // A mirrored layout swaps the sides once more.
        value: onRight !== selector.LayoutMirroring.enabled ? Text.AlignRight : Text.AlignLeft
    }

    Instantiator {
        model: selector.forImage || selector.forText ? 0 : selector.objects.length

        Binding {
            required property int index

            target: selector.objects[index]
            property: "visible"
            value: index === Tr.language
        }
    }
}
