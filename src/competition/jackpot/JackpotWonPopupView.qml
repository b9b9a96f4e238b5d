import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

JackpotWonPopup {
    id: root

    // The jackpot's banner under the crest is its title, as the frame's is when the hand did not qualify.
    titled: true

    Lazy {
        anchors.fill: parent
        visible: root.didQualify

        Item {
            objectName: "winHolder"
            anchors.fill: parent

            Dimmer {}
            Sunburst { anchors.centerIn: parent; width: 2400; tint: Style.gold; opacity: 0.55 }
            Item {
                id: stage
                anchors.centerIn: parent
                width: 1920
                height: 1080

                PopIn { item: stage }
                Host { x: 20; y: 330; width: 480; pose: "cheering" }
                Picture { x: 1420; y: 500; width: 480; name: "ui/piles/7"; Sparkle { anchors.fill: parent } }
                Panel {
                    x: 480
                    y: 400
                    width: 960
                    height: 490
                    tone: "violet"
                    gilded: true

                    JackpotWinLine { objectName: "flushWinText"; y: 84; title: "HAND WIN"; amount: root.flushWinText }
                    JackpotWinLine { objectName: "jackpotWinText"; y: 192; title: "JACKPOT"; amount: root.jackpotWinText }
                    JackpotWinLine { objectName: "totalWinText"; y: 306; height: 146; title: "TOTAL WIN"; amount: root.totalWinText; grand: true }
                }
                Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 520; name: "ui/jackpotCrest"; Shine { mask: "ui/jackpotCrest" } }
                Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 340; width: 860; text: "RUDO VIDADER!"; tone: "red" }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 925
                    spacing: Style.gapLarge
                    visible: root.counted
                    opacity: visible ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 250 } }

                    GameButton {
                        objectName: "twitterButton"
                        visible: root.canShare
                        text: "POST ON X"
                        icon: "share"
                        tone: "blue"
                        width: 400
                        interactable: !root.sharing
                        onClicked: root.TwitterButtonPressed()
                    }
                    GameButton {
                        objectName: "continueButton"
                        text: "CONTINUE"
                        width: 400
                        shining: true
                        interactable: !root.sharing
                        onClicked: root.ContinueButtonPressed()
                    }
                }
            }
            Confetti { anchors.fill: parent; running: true }
        }
    }
    Lazy {
        anchors.fill: parent
        visible: !root.didQualify

        PopupFrame {
            objectName: "noWinHolder"
            title: "WHAT A HAND!"
            tone: "violet"
            panelWidth: 1300
            panelHeight: 680
            onCloseClicked: root.ContinueButtonPressed()

            Host { anchors.bottom: parent.bottom; width: 410; pose: "sorry" }
            Column {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 760
                spacing: Style.gap

                Heading { width: parent.width; wrap: true; text: "But it did not qualify\nfor the Rudo Vidader"; fontSize: Style.fontTitle }
                Label {
                    width: parent.width
                    wrap: true
                    text: "To win it, play online and bet <color=yellow>" + root.qualifierLabel
                          + "</color> or more\nand <color=yellow>5 Credits</color> per hand."
                }
                Item { width: 1; height: Style.gapSmall }
                GameButton {
                    objectName: "setBetButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.canSetBet
                    width: 560
                    text: "SET BET TO QUALIFY"
                    onClicked: root.SetBetButtonPressed()
                }
            }
        }
    }
}
