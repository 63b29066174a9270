import QtQuick
import Pelmora.Framework
import Pelmora.Store

SectionFrame {
    id: sheet

    property var elements: []

    title: Tr.pick("Store products", "منتجات المتجر")

    Column {
        width: parent.width
        spacing: 8

        Repeater {
            model: sheet.elements

            IAPTestRow { required property var modelData; width: parent.width; element: modelData }
        }
    }
}
