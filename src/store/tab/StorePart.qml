import QtQuick
import Pelmora.Store

// A row of the store's page that is not a grid: the gift slots, the free box, a box's card. The
// view is chosen by the kind of `part`, and made anew whenever a recycled row gets another part.
Item {
    id: holder

    property QtObject part
    // The view of each kind of part, by the part's class, and the view's property that takes it.
    readonly property var views: ({
        "StoreGifts": ["StoreGiftsView.qml", "gifts"],
        "FreeMysteryBox": ["FreeMysteryBoxView.qml", "box"],
        "MysteryBoxPackageElement": ["MysteryBoxCard.qml", "card"],
        "BundleShelf": ["BundleShelfView.qml", "card"],
        "StorePackRow": ["PackRowPart.qml", "part"],
        "StoreBanners": ["BannersPart.qml", "part"]
    })

    implicitHeight: loader.implicitHeight

    function load() {
        const view = part ? views[part.objectName] : undefined
        if (!view) {
            loader.source = ""
            return
        }
        loader.setSource(Qt.resolvedUrl(view[0]), { [view[1]]: part })
    }

    onPartChanged: load()
    Component.onCompleted: load()

    Loader {
        id: loader
        width: holder.width
    }
}
