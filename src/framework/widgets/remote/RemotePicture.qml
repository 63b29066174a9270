import QtQuick
import Pelmora.Framework

// A downloaded picture, with a spinner until it has come. Either a class drives it,
// `RemotePicture { remote: self.logo }`, or the view names its source: `url` or `storagePath`.
TextureView {
    id: picture

    property UIRemoteImage remote: UIRemoteImage {}
    property string url
    property string storagePath

    // The picture could not be had; it keeps its spinner.
    signal failed()

    Connections {
        target: picture.remote
        function onFailed() { picture.failed() }
    }

    // A recycled row must not keep the picture of the row it was before.
    function load() {
        if (url !== "") remote.SetUrl(url)
        else if (storagePath !== "") remote.SetStoragePath(storagePath)
        else remote.ResetImage()
    }

    // The remote lets go of a picture that no item shows, and loads it again for one that does.
    onRemoteChanged: remote?.Watch(picture)
    Component.onCompleted: remote?.Watch(picture)

    onUrlChanged: load()
    onStoragePathChanged: load()

    Binding on image {
        when: !!picture.remote
        value: picture.remote?.image
    }

    Spinner {
        objectName: "loading"
        anchors.centerIn: parent
        size: Math.min(Theme.target, 0.7 * Math.min(picture.width, picture.height))
        visible: picture.remote?.loading ?? false
    }
}
