import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

// The right side of the tournament screen: the running tournament and the way into it, or the wait for the next.
Item {
    id: root

    required property TournamentPopup screen
    // The opaque panel that the figures lie on.
    property Plate panel

    // A figure that a tap explains.
    component Explained: TournamentFigure {
        id: figure

        property alias buttonName: button.objectName

        signal clicked()

        panel: root.panel

        Picture { anchors { right: parent.right; top: parent.top; margins: Style.gapSmall } width: 32; name: "ui/icons/info"; tint: Style.textGold }
        Button { id: button; anchors.fill: parent; onClicked: figure.clicked() }
    }
    component Trophy: Picture {
        id: trophy

        property int lead

        anchors.verticalCenter: parent.verticalCenter
        width: 84
        name: "ui/trophy"

        SequentialAnimation on rotation {
            running: trophy.visible
            loops: Animation.Infinite
            PauseAnimation { duration: 1800 - trophy.lead }
            NumberAnimation { to: -9; duration: Style.quick }
            NumberAnimation { to: 0; duration: 700; easing.type: Easing.OutElastic }
            PauseAnimation { duration: trophy.lead }
        }
    }

    Flow {
        objectName: "runningHolder"
        width: parent.width
        visible: root.screen.tournamentIsActive
        spacing: Style.gapSmall

        Explained {
            width: root.width
            height: 160
            caption: "PRIZE POOL"
            figureName: "prizePoolText"
            buttonName: "prizepoolInfoButton"
            text: root.screen.prizePoolText
            fontSize: Style.fontTitle
            color: Style.textGold
            sideMargin: 104
            onClicked: root.screen.OnTooltipPrizepoolPressed()

            Trophy { x: 16; anchors.verticalCenterOffset: 16; lead: 260 }
            Trophy { x: parent.width - width - 16; anchors.verticalCenterOffset: 16 }
        }
        Explained {
            width: root.width
            height: 112
            caption: "TIME LEFT"
            figureName: "timeLeftText"
            buttonName: "scheduleInfoButton"
            text: root.screen.timeLeftText
            onClicked: root.screen.OnTooltipSchedulePressed()
        }
        Explained {
            width: root.width
            height: 112
            caption: "GAME"
            figureName: "gameModeText"
            buttonName: "gameModeInfoButton"
            text: root.screen.gameModeText
            onClicked: root.screen.OnTooltipGameModePressed()
        }
        Explained {
            width: 320
            height: 112
            caption: "MY BEST SCORE"
            figureName: "myScoreText"
            buttonName: "myScoreInfoButton"
            text: root.screen.myScoreText
            onClicked: root.screen.OnTooltipMyScorePressed()
        }
        TournamentFigure { panel: root.panel; width: root.width - 332; height: 112; caption: "MY RANK"; figureName: "myRankText"; text: root.screen.myRankText }
        Label {
            objectName: "instructionsText"
            width: root.width
            height: 112
            text: root.screen.userHasPlayedRound ? "Only your best round counts. Play again to climb the ranks!" : root.screen.instructionsText
            fontSize: Style.fontSmall
            wrap: true
        }
    }
    GameButton {
        objectName: root.screen.userHasPlayedRound ? "newRoundButton" : "enterButton"
        anchors.bottom: parent.bottom
        width: root.width
        height: 116
        visible: root.screen.tournamentIsActive
        text: root.screen.userHasPlayedRound ? "NEW ROUND" : "ENTER NOW"
        shining: true
        onClicked: root.screen.OnNewRoundPressed()

        FreeEntryBadges { anchors { rightMargin: 30; top: parent.top; topMargin: 36 } free: root.screen.freeBadge; freeVIP: root.screen.freeBadgeVIP }
    }
    Column {
        objectName: "cooldownHolder"
        width: parent.width
        visible: !root.screen.tournamentIsActive
        spacing: Style.gap

        Picture { anchors.horizontalCenter: parent.horizontalCenter; height: 260; name: "ui/trophy"; Sparkle { anchors.fill: parent } }
        TournamentFigure { panel: root.panel; width: root.width; height: 150; caption: "NEXT TOURNAMENT IN"; figureName: "timeLeftCooldown"; text: root.screen.timeLeftCooldown; fontSize: Style.fontTitle; color: Style.textGold }
        TournamentFigure { panel: root.panel; width: root.width; caption: "NEXT GAME"; figureName: "nextModeText"; text: root.screen.nextModeText }
        Label { objectName: "instructionsCooldownText"; width: root.width; height: 170; text: root.screen.instructionsText; wrap: true }
    }
}
