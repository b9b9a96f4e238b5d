import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

TournamentGameUI {
    id: root

    // The good-luck wish and the loader lie over all of it.
    required property Item table
    // The wish flies along this line of the table, which lies clear of the cards: a hand may already be dealt.
    required property Item wishLine
    // While the wish stands still on its line it covers what the table writes there, whose letters would otherwise
    // show under its ribbon's edges.
    readonly property bool wishCoversLine: goodLuckAnim && wishResting
    property bool wishResting: false

    anchors.fill: parent
    visible: false

    Lazy {
        anchors.fill: parent

        Panel {
            anchors.fill: parent
            tone: "violet"
            gilded: true

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Style.gapSmall
                height: 68
                spacing: Style.gapSmall

                Picture { height: parent.height; name: "ui/trophy" }
                Heading { height: parent.height; text: "TOURNAMENT"; fontSize: Style.fontLarge }
            }
            TournamentFigure {
                id: clock
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Style.gap; topMargin: 88 }
                height: (parent.height - 124) * 0.42
                caption: "TIME LEFT"
                figureName: "timerText"
                text: root.timerText
                fontSize: height * 0.5
                color: root.glowTimer ? "red" : "yellow"

                Glow { objectName: "glowTimer"; anchors.fill: parent; visible: root.glowTimer; tint: Style.red; opacity: 0.2; pulsing: true }
                Rectangle {
                    anchors { left: parent.left; bottom: parent.bottom; leftMargin: Style.gap; bottomMargin: 8 }
                    width: (parent.width - 2 * Style.gap) * root.timeLeft
                    height: 6
                    radius: 3
                    color: root.glowTimer ? Style.textRed : Style.gold
                }
            }
            TournamentFigure {
                anchors { left: clock.left; right: clock.right; top: clock.bottom; bottom: parent.bottom; topMargin: Style.gapSmall; bottomMargin: Style.gap }
                caption: "SCORE"
                figureName: "scoreText"
                figureOpacity: root.scoreOpacity
                text: root.scoreText
                fontSize: height * 0.56

                Glow { id: glowScore; objectName: "glowScore"; anchors.fill: parent; visible: root.glowScore; tint: Qt.alpha(Style.gold, 0.5); PopIn { item: glowScore } }
                Label {
                    objectName: "yourBestScoreText"
                    anchors { right: parent.right; top: parent.top; rightMargin: Style.gap; topMargin: Style.gapSmall }
                    width: 260
                    visible: root.showsBestScore
                    text: root.yourBestScoreText
                    fontSize: Style.fontSmall
                    color: Style.textGold
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
    }
    Lazy {
        parent: root.table
        anchors.fill: parent
        z: 1
        visible: root.goodLuckAnim

        Item {
            id: wish
            objectName: "goodLuckAnim"
            x: -width
            y: root.wishLine.y
            width: root.table.width
            height: root.wishLine.height
            onXChanged: root.wishResting = Math.abs(x) < 1

            Ribbon {
                anchors.centerIn: parent
                height: parent.height
                text: "GOOD LUCK!"
                tone: "violet"
                // Stars smaller than the letters, so that a twinkle never hides one.
                Sparkle { anchors.fill: parent; starSize: Math.min(64, height * 0.45) }
            }
            SequentialAnimation on x {
                PauseAnimation { duration: Style.slow }
                NumberAnimation { to: 0; duration: 350; easing.type: Easing.OutBack }
                PauseAnimation { duration: 1050 }
                NumberAnimation { to: wish.width; duration: 300; easing.type: Easing.InBack }
            }
        }
    }
    TournamentLoader { objectName: "tournamentLoader"; parent: root.table; z: 1; visible: root.tournamentLoader }
}
