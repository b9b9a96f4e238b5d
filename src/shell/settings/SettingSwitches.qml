import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

Grid {
    id: root

    required property var options

    columns: 2
    columnSpacing: 16
    rowSpacing: Style.gapSmall

    ToggleButton {
        objectName: "buttonSound"
        text: "Sound"
        icon: "sound"
        checked: root.options.soundOn
        onClicked: root.options.OnToggleSound()
    }
    ToggleButton {
        objectName: "buttonAmbient"
        text: "Music"
        icon: "music"
        checked: root.options.ambientOn
        onClicked: root.options.OnToggleAmbient()
    }
    SettingRow {
        objectName: "buttonSpeed"
        text: "Game speed"
        icon: "speed" + root.options.speed
        onClicked: root.options.OnToggleSpeed()

        Row {
            anchors { right: parent.right; rightMargin: Style.gap; bottom: parent.bottom; bottomMargin: 20 }
            spacing: 8

            Repeater {
                model: 4

                Plate {
                    required property int index

                    anchors.bottom: parent.bottom
                    width: 29
                    height: 26 + 12 * index
                    finish: index < root.options.speed ? Plate.Raised : Plate.Sunken
                    tone: index < root.options.speed ? "green" : "navy"
                    radius: 7
                }
            }
        }
    }
    ToggleButton {
        objectName: "buttonTrainer"
        text: "Trainer <size=70%><color=yellow>VIP</color></size>"
        icon: "trainer"
        checked: root.options.trainerOn
        onClicked: root.options.OnToggleTrainer()
    }
    ToggleButton {
        objectName: "buttonProgressive"
        text: "Jackpot line"
        icon: "jackpot"
        checked: root.options.progressiveOn
        onClicked: root.options.OnToggleProgressive()
    }
    ToggleButton {
        objectName: "buttonJackpotWinner"
        text: "Jackpot winners"
        icon: "winners"
        checked: root.options.jackpotWinnerOn
        onClicked: root.options.OnToggleJackpotWinner()
    }
    ToggleButton {
        objectName: "buttonGoalCompletion"
        text: "Goal popups"
        icon: "goal-completion"
        checked: root.options.goalCompletionOn
        onClicked: root.options.OnToggleGoalCompletion()
    }
    ToggleButton {
        objectName: "buttonNotifications"
        text: "Notifications"
        icon: "notifications"
        checked: root.options.notificationsOn
        onClicked: root.options.OnToggleNotifications()
    }
    ToggleButton {
        objectName: "buttonHaptics"
        visible: root.options.hapticsSupported
        text: "Vibration"
        icon: "haptics"
        checked: root.options.hapticsOn
        onClicked: root.options.OnToggleHaptics()
    }
}
