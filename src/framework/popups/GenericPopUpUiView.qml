import QtQuick
import Pelmora.Engine
import Pelmora.Framework

Mirrored {
    id: view

    required property GenericPopUpUi self
    readonly property int content: self.content
    readonly property int buttons: self.buttons

    Shade {
        strength: 0.75
        presence: view.self.dim
        onTapped: view.self.TapBackground()
    }

    PopupFrame {
        objectName: "PanelHolder"
        title: view.self.title
        closable: false
        tone: view.buttons === GenericPopUpUi.TwoButtonsRedAccept ? Theme.ruby : Theme.violet
        transform: Translate { y: (1 - view.self.slide) * view.height }

        Medallion {
            objectName: "MessageIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.content === GenericPopUpUi.IconMessage
            icon: view.self.icon
        }

        Label {
            objectName: "MessageText"
            width: parent.width
            height: implicitHeight + (view.content === GenericPopUpUi.Message ? 28 : 0)
            visible: text !== ""
            text: view.self.message
            markup: view.self.markup
            size: Theme.body + 1
            wrap: view.self.messageWrap || !Tr.arabic
            centered: true
        }

        TextField {
            objectName: "SingleLineInput"
            width: parent.width
            visible: view.content === GenericPopUpUi.SingleLine
            field: view.self.singleLineInput
        }

        TextBox {
            objectName: "MultiLineInput"
            width: parent.width
            visible: view.content === GenericPopUpUi.MultiLine
            field: view.self.multiLineInput
        }

        ImageChoice {
            width: parent.width
            visible: view.content === GenericPopUpUi.Image
            popup: view.self
        }

        footer: ButtonRow {
            id: row

            SlabButton {
                objectName: "RejectButton"
                width: row.share
                visible: view.buttons !== GenericPopUpUi.OneButton
                text: view.self.cancelText
                tone: Theme.plum
                onClicked: view.self.Reject()
            }

            SlabButton {
                objectName: ["SingleButton", "AcceptButton", "RedAcceptButton"][view.buttons]
                width: row.share
                enabled: view.self.canAccept
                text: view.self.submitText
                tone: view.buttons === GenericPopUpUi.TwoButtonsRedAccept ? Theme.ruby : Theme.brass
                onClicked: view.self.Accept()
            }
        }
    }
}
