import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

Item {
    id: view

    required property InGameOptions self

    Shade { presence: 1; onTapped: view.self.Close() }

    PopupFrame {
        title: Tr.text("Match-Settings")
        onCloseClicked: view.self.Close()

        ListRow {
            width: parent.width
            icon: "icons/sound"
            text: Tr.text("Match-Sound")

            Slider {
                objectName: "soundSlider"
                width: 150
                value: view.self.sound
                onMoved: value => view.self.OnSliderChanged(value)
            }
        }
        ListRow {
            width: parent.width
            icon: "icons/music"
            text: Tr.text("Match-Music")

            Slider {
                objectName: "backgroundSlider"
                width: 150
                value: view.self.background
                onMoved: value => view.self.OnMusicSliderChanged(value)
            }
        }
        ListRow {
            width: parent.width
            icon: "icons/hint"
            text: Tr.text("Match-Hints")

            Toggle {
                objectName: "hintsToggle"
                checked: view.self.isHintsOn
                onToggled: on => view.self.isHintsOn = on
            }
        }
    }
}
