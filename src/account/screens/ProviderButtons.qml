import QtQuick
import Pelmora.Framework
import Pelmora.Account

// The identity providers that are on offer, side by side.
ButtonRow {
    id: row

    required property LoginScreen screen
    readonly property Tone ivory: Tone {
        top: "#fffaf0"; bottom: "#ecd9b8"; lip: "#9c8460"; text: "#4a2505"; textShadow: "transparent"
    }
    readonly property Tone blue: Tone { top: "#5aa7ff"; bottom: "#2160c9"; lip: "#123a80" }

    SlabButton {
        objectName: "GoogleLoginBttn"
        width: row.share
        size: Theme.body + 2
        tone: row.ivory
        icon: "icons/provider_google"
        text: Tr.pick("Google", "جوجل")
        onClicked: row.screen.SignInWithGoogle()
    }
    SlabButton {
        objectName: "FbLoginBttn"
        width: row.share
        visible: row.screen.offersFacebook
        size: Theme.body + 2
        tone: row.blue
        icon: "icons/provider_facebook"
        text: Tr.pick("Facebook", "فيسبوك")
        onClicked: row.screen.SignInWithFacebook()
    }
    SlabButton {
        objectName: "AppleLoginBttn"
        width: row.share
        visible: row.screen.offersApple
        size: Theme.body + 2
        tone: Theme.plum
        icon: "icons/provider_apple"
        text: "Apple"
        onClicked: row.screen.SignInWithApple()
    }
}
