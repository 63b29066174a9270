pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu
import Pelmora.Social

// The season's header, then its track of thirty levels, free beside premium, or the day's and the
// week's missions, one tab at a time.
SectionView {
    id: view

    required property SeasonPassManager self

    panel: self
    title: Tr.of(self.seasonNumber)

    Column {
        anchors.fill: parent
        spacing: Theme.gap

        Panel {
            objectName: "SeasonHeader"
            width: parent.width
            height: 124
            clip: true

            RemotePicture {
                id: splash
                objectName: "BackLogoImage"
                anchors.fill: parent
                storagePath: view.self.splash
                crop: true
                visible: !remote.loading
                opacity: 0.45
            }
            // The title beside the pass's button; the time left and the level across the header.
            Column {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                spacing: 4

                Label {
                    objectName: "Title"
                    // On the side away from the button, which a mirrored layout swaps.
                    anchors.left: parent.left
                    width: parent.width - badge.width - 8
                    height: badge.height
                    text: Tr.of(view.self.title)
                    size: Theme.title
                    color: Theme.gold
                }
                Row {
                    objectName: "Timer"
                    width: parent.width
                    spacing: 4
                    Picture {
                        id: clock
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        name: "icons/timer"
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - clock.width - parent.spacing
                        size: Theme.small
                        color: Theme.quiet
                        text: view.self.timer.text
                    }
                }
                Item {
                    width: parent.width
                    height: 28
                    Label {
                        id: levelText
                        objectName: "LevelText"
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        text: Tr.text("Season-Level") + " " + view.self.level
                        color: Theme.text
                    }
                    Pelmora_Slider {
                        objectName: "ProgressSlider"
                        anchors { left: levelText.right; leftMargin: 8; right: parent.right; verticalCenter: parent.verticalCenter }
                        value: view.self.levelFill
                        tone: Theme.teal
                    }
                }
            }
            Item {
                id: badge
                anchors { right: parent.right; top: parent.top; margins: 10 }
                // As wide as the button, in either language, so that the title stops short of it.
                width: Math.max(118, activate.implicitWidth, owned.implicitWidth)
                height: 44

                SlabButton {
                    id: activate
                    objectName: "ActivateButton"
                    anchors.centerIn: parent
                    visible: !view.self.owned
                    compact: true
                    tone: Theme.brass
                    icon: "currency/season_pass"
                    text: Tr.text("Season-Activate")
                    onClicked: view.self.Activate()
                }
                Tag {
                    id: owned
                    objectName: "AfterPurchaseObject"
                    anchors.centerIn: parent
                    visible: view.self.owned
                    tone: Theme.green
                    text: Tr.text("Season-Owned")
                }
            }
        }

        Tabs {
            objectName: "SeasonTabs"
            width: parent.width
            tone: Theme.violet
            currentIndex: view.self.tab
            model: [
                { text: Tr.text("Season-Tab-Track"), name: "ProgressToggle" },
                { text: Tr.text("Season-Tab-Daily"), name: "DailyMissionToggle" },
                { text: Tr.text("Season-Tab-Weekly"), name: "WeeklyMissionToggle" }
            ]
            onPicked: index => view.self.SwitchTab(index)
        }

        Item {
            width: parent.width
            height: parent.height - y

            ContentList {
                id: track
                objectName: "ProgressScroll"
                anchors.fill: parent
                visible: view.self.tab === 0
                loading: view.self.waiting
                emptyText: Tr.pick("No Pelmora Pass season is running right now.",
                                   "لا يوجد موسم بلمورا حاليًا.")
                model: view.self.rows
                cacheBuffer: 400
                delegate: LevelRow {
                    required property var modelData
                    required property int index
                    width: track.width
                    row: modelData
                    first: index === 0
                    skipEnabled: view.self.skipEnabled
                    onClaim: premium => view.self.Claim(index, premium)
                    onInfo: premium => view.self.Info(index, premium)
                    onSkip: view.self.Skip()
                }
            }

            Repeater {
                model: [view.self.dailyMissions, view.self.weeklyMissions]
                delegate: ContentList {
                    id: missions
                    required property var modelData
                    required property int index
                    objectName: index === 0 ? "DailyMissionParent" : "WeeklyMissionParent"
                    anchors.fill: parent
                    visible: view.self.tab === index + 1
                    loading: view.self.waiting
                    emptyIcon: "icons/missions"
                    emptyText: Tr.text("Season-Missions-Done")
                    model: modelData
                    delegate: MissionRow {
                        required property var modelData
                        width: missions.width
                        mission: modelData
                    }
                }
            }

            MissionRow {
                objectName: "AnimationPanel"
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 40 }
                visible: Object.keys(view.self.celebrated).length > 0
                mission: view.self.celebrated
                celebrating: true
                onCelebrated: view.self.NextCompleted()
            }
        }
    }
}
