import QtQuick
import Felmarsh.Platform

SandboxAdScreen {
    id: root

    Rectangle { anchors.fill: parent; color: Style.night }
    Blocker { anchors.fill: parent }
    Backdrop { name: "ui/backgrounds/tournament"; Cover {} }

    Item {
        id: scene
        anchors.centerIn: parent
        width: 1600
        height: 760

        Sunburst { anchors.centerIn: host; width: 1000 }
        Host { id: host; width: 570; height: 760; pose: "presenting" }
        Picture { x: 680; y: 10; width: 860; height: 200; name: "ui/wordmark" }

        // A royal flush turns up as the ad runs.
        Repeater {
            model: ["Th", "Jh", "Qh", "Kh", "Ah"]

            PlayingCard {
                x: 690 + index * 155
                y: 250 + Math.pow(index - 2, 2) * 12
                width: 220
                rotation: (index - 2) * 7
                card: modelData
                faceUp: root.progress > 0.08 * (index + 1)
            }
        }
        Heading { x: 640; y: 660; width: 940; height: 90; text: "Your next royal is waiting"; fontSize: Style.fontTitle }
        PopIn { item: scene }
    }

    Well {
        anchors { left: parent.left; top: parent.top; margins: Style.gapLarge }
        width: 300
        height: 72

        Label { anchors.fill: parent; text: "SANDBOX AD"; fontSize: Style.fontSmall; color: Style.textSoft }
    }
    IconButton {
        objectName: "closeAdButton"
        anchors { right: parent.right; top: parent.top; margins: Style.gapLarge }
        icon: "close"
        tone: "red"
        onClicked: root.CloseButtonPressed()
    }
    ProgressBar {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Style.gapLarge }
        width: 1100
        height: 60
        value: root.progress
        text: (root.rewarded ? "Your reward in " : "Back to the game in ") + root.secondsLeft + " s"
    }
}
