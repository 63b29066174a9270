pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// Which guilds the browser lists: all of them or those of one privacy.
PopupView {
    id: view

    required property GuildFilterPopup self

    panel: self
    title: Tr.text("Guild-Filter-Title")
    tone: Theme.violet

    Repeater {
        // In the order of the privacies: public, private, closed, all.
        model: [3, 0, 2, 1]
        CheckBox {
            required property int modelData
            objectName: ["PublicToggle", "PrivateToggle", "ClosedToggle", "AllToggle"][modelData]
            width: parent.width
            round: true
            checked: view.self.filteredGuildPrivacy === modelData
            text: Tr.text("Guild-List-" + modelData)
            onToggled: view.self.Pick(modelData)
        }
    }

    footer: SlabButton {
        objectName: "ApplyButton"
        width: parent.width
        tone: Theme.brass
        text: Tr.text("Guild-Filter-Apply")
        onClicked: view.self.Apply()
    }
}
