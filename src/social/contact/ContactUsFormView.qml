import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// The contact form, in its own language: three fields, the send button, and the box that says
// how the sending ended.
PopupView {
    id: view

    required property ContactUsForm self
    // A label keeps to the side where its own language begins; the menu mirrors in Arabic.
    readonly property int labelAlignment: self.arabic === Tr.arabic ? Text.AlignLeft : Text.AlignRight

    component FieldLabel: Label {
        width: parent.width
        size: Theme.small
        color: Theme.quiet
        direction: Label.Content
    }

    panel: self
    title: self.FormTitle
    tone: Theme.teal
    goesBack: false
    onCloseClicked: self.CloseMethod()

    FieldLabel { objectName: "NameLabel"; text: view.self.NameLabel; horizontalAlignment: view.labelAlignment }
    TextField { objectName: "Name"; width: parent.width; field: view.self.Name }
    FieldLabel { objectName: "EmailLabel"; text: view.self.EmailLabel; horizontalAlignment: view.labelAlignment }
    TextField { objectName: "Email"; width: parent.width; field: view.self.Email }
    FieldLabel { objectName: "MessageLabel"; text: view.self.MessageLabel; horizontalAlignment: view.labelAlignment }
    TextBox { objectName: "Message"; width: parent.width; field: view.self.Message }

    footer: SlabButton {
        objectName: "Send"
        width: parent.width
        tone: Theme.brass
        busy: view.self.sending
        text: view.self.SendLabel
        direction: Label.Content
        onClicked: view.self.Send()
    }

    // The result, over the form.
    Item {
        objectName: "PopUp"
        parent: view
        anchors.fill: parent
        visible: view.self.PopUp
        z: 10

        Rectangle { anchors.fill: parent; color: "#b30a0106" }
        Pressable { anchors.fill: parent; shrinks: false }

        Panel {
            anchors.centerIn: parent
            width: Math.min(parent.width - 4 * Theme.margin, 360)
            height: words.height + ok.height + 3 * Theme.margin
            radius: Theme.radius

            Label {
                id: words
                objectName: "PopUpMessage"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
                wrap: true
                centered: true
                direction: Label.Content
                text: view.self.PopUpMessage
            }
            SlabButton {
                id: ok
                objectName: "PopUpButton"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
                compact: true
                tone: Theme.teal
                direction: Label.Content
                text: view.self.PopUpButtonLabel
                onClicked: view.self.HidePopUp()
            }
        }
    }
}
