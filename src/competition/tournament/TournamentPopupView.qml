import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

TournamentPopup {
    id: root

    tournamentLeaderboardManager: leaderboard
    tooltipGameMode: gameMode
    tooltipPrizepool: prizepool
    tooltipSchedule: schedule
    tooltipMyScore: myScore
    infoTapArea: tapArea

    PopupFrame {
        id: frame
        title: "RUDAR EDUZOR TOURNAMENT"
        tone: "violet"
        panelWidth: 1580
        panelHeight: 920
        panel.anchors.horizontalCenterOffset: -144
        onCloseClicked: root.OnCloseButtonPressed()

        // The panel is opaque inside its rim, but it is a picture with round corners and so is blended whole, with the
        // lobby and the dimmer drawn beneath it. This opaque stand-in lies under that inside, where it cannot be seen,
        // and keeps the renderer from drawing what it hides. Only while nothing above it is see-through: as the panel
        // eases in, the lobby shows through it.
        Rectangle {
            parent: frame.panel
            z: -1
            anchors { fill: parent; margins: frame.panel.radius / 2 }
            visible: root.opacity === 1 && frame.opacity === 1 && frame.panel.opacity === 1
            color: Style.night
        }

        TournamentLeaderboardManagerView { id: leaderboard; width: 940; panel: frame.panel; height: parent.height; onTabPressed: root.HideAllInfoPopups() }
        // It reaches over the whole screen, but lies under the buttons that open tooltips.
        Button {
            id: tapArea
            anchors.centerIn: parent
            width: 2 * root.width
            height: 2 * root.height
            visible: false
            onClicked: root.OnInfoTapAreaPressed()

            Rectangle { parent: leaderboard; anchors.fill: parent; visible: tapArea.visible; radius: Style.radius; color: Style.shade }
        }
        Lazy {
            anchors { fill: parent; leftMargin: leaderboard.width + Style.gap }

            TournamentFacts { anchors.fill: parent; screen: root; panel: frame.panel }
        }
        TournamentTooltipPrizepool {
            id: prizepool
            anchors.fill: leaderboard
            visible: false
            infoTapArea: tapArea

            Lazy {
                anchors.fill: parent

                TournamentTooltipCard { tabsBottom: leaderboard.tabsHeight; title: "PRIZES"; lines: prizepool.lines; pointsAtY: 80; onCloseClicked: prizepool.OnCloseButtonPressed() }
            }
        }
        TournamentTooltipSchedule {
            id: schedule
            anchors.fill: leaderboard
            visible: false
            infoTapArea: tapArea

            Lazy {
                anchors.fill: parent

                TournamentTooltipCard { tabsBottom: leaderboard.tabsHeight; title: "SCHEDULE"; text: schedule.bodyText; pointsAtY: 228; onCloseClicked: schedule.OnCloseButtonPressed() }
            }
        }
        TournamentTooltipGameMode {
            id: gameMode
            anchors.fill: leaderboard
            visible: false
            infoTapArea: tapArea

            Lazy {
                anchors.fill: parent

                TournamentTooltipCard { tabsBottom: leaderboard.tabsHeight; title: gameMode.gameModeNameText; lines: gameMode.lines; pointsAtY: 352; onCloseClicked: gameMode.OnCloseButtonPressed() }
            }
        }
        TournamentTooltipMyScore {
            id: myScore
            anchors.fill: leaderboard
            visible: false
            infoTapArea: tapArea

            Lazy {
                anchors.fill: parent

                TournamentTooltipCard {
                    tabsBottom: leaderboard.tabsHeight
                    title: "YOUR SCORE"
                    text: "Every Credit that you win adds a point to the round's score. Your <color=yellow>best round</color> sets your rank."
                    pointsAtY: 476
                    onCloseClicked: myScore.OnCloseButtonPressed()
                }
            }
        }
        BubbleHandler {
            id: host
            parent: frame.panel
            anchors { left: parent.right; leftMargin: -56; bottom: parent.bottom; bottomMargin: -40 }
            width: 390
            height: 520
            visible: root.characterAnim

            Host { anchors.fill: parent; pose: root.tournamentIsActive ? "trophy" : "thinking"; mirror: true }
            SpeechBubble {
                objectName: "bubbleText"
                anchors { bottom: parent.top; bottomMargin: Style.gap }
                x: 76
                width: 280
                padding: Style.gap
                visible: host.speaking
                text: host.bubbleText
                tailPosition: 0.4
            }
        }
    }
}
