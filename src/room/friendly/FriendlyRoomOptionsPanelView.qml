pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Economy
import Pelmora.Room

PopupView {
    id: view

    // An item's picture; a marble set of one picture shows it in the set's own colour.
    component ItemPicture: Item {
        id: item

        property string image
        property string tint

        Picture {
            id: plain

            anchors.fill: parent
            name: item.image
            visible: item.tint === ""
        }
        TintedSprite {
            anchors.centerIn: parent
            visible: !plain.visible
            picture: plain.visible ? "" : item.image
            tint: plain.visible ? "white" : item.tint
            zoom: Math.min(item.width, item.height) / Math.max(1, plain.naturalWidth)
        }
    }

    required property FriendlyRoomOptionsPanel self
    // A window on its side shows the four seats in one row.
    readonly property int seatColumns: width > height ? 4 : 2

    panel: self
    title: self.inRoom ? Tr.text("Friendly-Room") : Tr.text("Friendly-Create-Room")

    // The creation page.
    Column {
        objectName: "FirstPanelObjects"
        width: parent.width
        visible: !view.self.inRoom
        spacing: Theme.gap

        Tabs {
            objectName: "PrivacyTabs"
            width: parent.width
            model: [{ text: Tr.text("Friendly-Public"), name: "PublicToggle" },
                    { text: Tr.text("Friendly-Private"), name: "PrivateToggle" }]
            currentIndex: view.self.isPrivate ? 1 : 0
            onPicked: index => view.self.PrivacyOptionToggle(index === 1)
        }
        TextField {
            objectName: "PIN"
            width: parent.width
            visible: view.self.isPrivate
            icon: "icons/quiet/key"
            field: view.self.PIN
        }
        Row {
            width: parent.width
            spacing: Theme.gap

            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - voiceToggle.width - Theme.gap
                text: Tr.text("Friendly-Voice")
            }
            Toggle {
                id: voiceToggle

                objectName: "EnableVoiceToggle"
                checked: view.self.voice
                onToggled: on => view.self.SetVoice(on)
            }
        }
        SlabButton {
            objectName: "NextButton"
            width: parent.width
            tone: Theme.teal
            text: Tr.text("Friendly-Create")
            onClicked: view.self.Next()
        }
    }

    // The waiting room.
    Column {
        id: waiting

        objectName: "SecondPanelObjects"
        width: parent.width
        visible: view.self.inRoom && view.self.picker === ""
        spacing: Theme.gap

        Row {
            width: parent.width
            spacing: Theme.gap

            Column {
                width: (parent.width - Theme.gap) / 2
                spacing: 2

                Row {
                    width: parent.width
                    spacing: 6

                    Label { color: Theme.quiet; bold: false; text: Tr.text("Room-Code") }
                    Picture {
                        objectName: "VoiceOutline"
                        width: 22
                        height: 22
                        visible: view.self.roomVoice
                        name: "icons/mic"
                    }
                }
                Label {
                    objectName: "RoomID"
                    width: parent.width
                    size: Theme.title
                    direction: Label.LeftToRight
                    text: view.self.roomId
                }
            }
            Column {
                width: (parent.width - Theme.gap) / 2
                spacing: 2
                visible: view.self.password !== ""

                Label { width: parent.width; color: Theme.quiet; bold: false; text: Tr.text("PIN") }
                Label {
                    objectName: "PasswordText"
                    width: parent.width
                    size: Theme.title
                    direction: Label.Content
                    text: view.self.password
                }
            }
        }

        Grid {
            objectName: "Seats"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: view.seatColumns
            spacing: 10
            // The seats keep their order in either language, as the table does.
            LayoutMirroring.enabled: false

            Repeater {
                model: view.self.seats

                Pressable {
                    id: seat

                    required property var modelData
                    required property int index
                    readonly property bool free: modelData.state === "free"

                    objectName: "Seat" + index
                    width: (waiting.width - 10 * (view.seatColumns - 1)) / view.seatColumns
                    height: view.seatColumns > 2 ? 118 : 140
                    enabled: free && modelData.mayTake && !view.self.seatAsked
                    onClicked: view.self.RequestSeat(index)

                    Well { anchors.fill: parent; radius: Theme.smallRadius }
                    PersonBadge {
                        anchors.centerIn: parent
                        width: parent.width - 12
                        size: view.seatColumns > 2 ? 56 : 76
                        visible: !seat.free
                        person: seat.modelData
                    }
                    Column {
                        objectName: "SitHereText"
                        anchors.centerIn: parent
                        visible: seat.free
                        spacing: 6

                        Picture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 44
                            height: 44
                            opacity: seat.enabled ? 1 : 0.4
                            name: "icons/seat"
                        }
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            color: seat.enabled ? Theme.text : Theme.quiet
                            text: Tr.text("Sit-Here")
                        }
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            Repeater {
                model: view.self.selection

                Pressable {
                    id: pickerButton

                    required property var modelData

                    objectName: modelData.name
                    width: 72
                    height: 72
                    enabled: modelData.kind !== "board" || view.self.isMaster
                    onClicked: view.self.OpenPicker(modelData.kind)

                    Well { anchors.fill: parent; radius: Theme.smallRadius }
                    ItemPicture {
                        anchors { fill: parent; margins: 6 }
                        opacity: pickerButton.enabled ? 1 : 0.5
                        image: pickerButton.modelData.image
                        tint: pickerButton.modelData.tint
                    }
                }
            }
        }

        Label {
            objectName: "StartingGameText"
            width: parent.width
            visible: view.self.starting
            centered: true
            text: Tr.text("Friendly-Starting")
        }
        Row {
            width: parent.width
            spacing: Theme.gap

            SlabButton {
                objectName: "InviteFriendsButton"
                width: view.self.mayStart ? (parent.width - Theme.gap) / 2 : parent.width
                // Once the match starts, nobody more can join it.
                visible: !view.self.starting
                icon: "icons/add_friend"
                compact: true
                text: Tr.text("Friendly-Invite")
                onClicked: view.self.InviteFriends()
            }
            SlabButton {
                objectName: "ProceedButton"
                width: (parent.width - Theme.gap) / 2
                visible: view.self.mayStart
                tone: Theme.teal
                compact: true
                text: Tr.text("Friendly-Start")
                onClicked: view.self.ProceedButtonCallback()
            }
        }
    }

    // A picker of owned items of one kind.
    Column {
        objectName: "SelectionHolder"
        width: parent.width
        visible: view.self.picker !== ""
        spacing: Theme.gap

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: 10

            Repeater {
                model: view.self.pickerItems

                Pressable {
                    id: tile

                    required property var modelData

                    objectName: "Pick-" + modelData.id
                    width: (waiting.width - 20) / 3
                    height: width
                    onClicked: view.self.Pick(modelData.id)

                    Slab {
                        anchors.fill: parent
                        tone: tile.modelData.selected ? Theme.teal : Theme.stone
                    }
                    ItemPicture {
                        anchors { fill: parent; margins: 10 }
                        image: tile.modelData.image
                        tint: tile.modelData.tint
                    }
                }
            }
        }
        SlabButton {
            objectName: "EquipButton"
            width: parent.width
            text: Tr.text("Friendly-Done")
            onClicked: view.self.ClosePicker()
        }
    }
}
