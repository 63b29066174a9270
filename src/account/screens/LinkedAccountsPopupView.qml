import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Account

PopupView {
    id: view

    required property LinkedAccountsPopup self
    readonly property var linked: self.linked

    panel: self
    title: self.isAnonymous ? Tr.pick("Connect Account", "ربط الحساب")
                            : Tr.pick("Connected Accounts", "الحسابات المرتبطة")
    spacing: 10
    goesBack: false
    onCloseClicked: self.Close()

    Label {
        objectName: "GuestText"
        width: parent.width
        visible: view.self.isAnonymous
        text: Tr.text("Link-Guest-Message")
        wrap: true
        centered: true
    }
    Amount {
        objectName: "NoAds"
        anchors.horizontalCenter: parent.horizontalCenter
        height: 48
        visible: view.self.isAnonymous
        icon: "currency/no_ads"
        text: Tr.text("Link-No-Ads")
        size: Theme.body + 2
        color: Theme.gold
    }
    LinkedAccountRow {
        objectName: "GoogleLinkButton"
        icon: "icons/provider_google"
        address: view.linked["google.com"]
        offer: Tr.pick("Link Google", "ربط جوجل")
        onClicked: view.self.LinkGoogle()
    }
    LinkedAccountRow {
        objectName: "FacebookLinkButton"
        icon: "icons/provider_facebook"
        address: view.linked["facebook.com"]
        available: view.self.facebookEnabled
        offer: available ? Tr.pick("Link Facebook", "ربط فيسبوك")
                         : Tr.pick("Facebook currently unavailable", "ربط فيسبوك غير متوفر حاليا")
        onClicked: view.self.LinkFacebook()
    }
    LinkedAccountRow {
        objectName: "AppleLinkButton"
        icon: "icons/provider_apple"
        address: view.linked["apple.com"]
        available: false
        offer: Tr.pick("Link Apple on iOS device", "ربط Apple على جهاز iOS فقط")
    }
    LinkedAccountRow {
        objectName: "EmailHolder"
        visible: linked
        icon: "icons/provider_email"
        address: view.linked["password"]
    }
}
