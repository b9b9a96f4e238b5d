import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
import Felmarsh.Competition

TournamentModule {
    id: root

    required property TournamentModuleManager manager

    readonly property bool running: face === TournamentModule.Active
    readonly property bool inRound: face === TournamentModule.ContinueRound
    readonly property bool hasPrize: face === TournamentModule.ClaimPrize
    readonly property bool between: face === TournamentModule.Cooldown || face === TournamentModule.CooldownWithPrize

    component Centred: Picture { anchors.horizontalCenter: parent.horizontalCenter }
    component Note: Label { x: Style.gap; width: parent.width - 2 * x; fontSize: Style.fontSmall; wrap: true; shadow: true }
    component Figure: TournamentFigure { x: Style.gap; y: 384; width: parent.width - 2 * x; height: 108; color: Style.textGold }
    component TileButton: GameButton { x: 40; y: 504; width: parent.width - 2 * x; height: Style.touchSize }

    Item {
        id: emblem
        y: 76
        width: parent.width
        height: root.running ? 136 : 230

        Sunburst { anchors.centerIn: parent; width: Math.min(parent.height * 1.9, 380); opacity: 0.5 }
        Repeater {
            model: root.between || root.hasPrize ? [] : [-1, 1]

            Centred {
                required property int modelData

                anchors { horizontalCenterOffset: modelData * 104; bottom: emblem.bottom }
                width: 150
                name: "ui/piles/2"
                mirror: modelData < 0
            }
        }
        Centred { height: parent.height; name: root.hasPrize ? "ui/piles/5" : "ui/trophy"; Sparkle { anchors.fill: parent; count: 3 } }
    }
    Item {
        anchors.fill: parent
        visible: root.running

        Note { objectName: "prizePoolText"; y: 210; height: 56; text: root.prizePoolText; fontSize: Style.fontLarge; weight: Font.Black; color: Style.textGold; wrap: false }
        Well { x: Style.gap; y: 270; width: parent.width - 2 * x; height: 172 }
        Repeater {
            model: root.top3

            Row {
                id: place

                required property int index
                required property var modelData

                x: 34
                y: 278 + index * 54
                height: 48
                spacing: 10

                Picture { height: place.height; name: "ui/podium" + (place.index + 1) }
                UserAvatarView { objectName: "top3Avatar"; width: place.height; visible: avatarId !== ""; avatarId: place.modelData.avatarID }
                // The three names stand alike: a long one is cut rather than shrunk below the others.
                Label { objectName: "top3Name"; width: 214; height: place.height; text: place.modelData.name; literal: true; fontSize: Style.fontSmall; minimumSize: fontSize; horizontalAlignment: Text.AlignLeft }
            }
        }
        Label {
            x: 128
            y: 270
            width: 230
            height: 172
            visible: root.top3.every(place => place.name === "-")
            text: "Your name\ncould be here!"
            fontSize: Style.fontSmall
            color: Style.textSoft
        }
        ProgressBar { objectName: "timerBar"; x: Style.gap; y: 450; width: parent.width - 2 * x; height: 46; value: root.timerFill; tone: root.timerTone; text: root.timerText }
        TileButton { objectName: "enterNowButton"; text: "ENTER NOW"; shining: true; onClicked: root.manager.OnSeeWinners() }
    }
    Item {
        anchors.fill: parent
        visible: root.inRound

        Note { y: 310; height: 70; text: "Your round is running!"; fontSize: Style.fontBody }
        Figure { caption: "TIME LEFT"; figureName: "roundTimerText"; text: root.roundTimerText }
        TileButton { objectName: "continueRoundButton"; text: "CONTINUE"; shining: true; onClicked: root.manager.OnContinueRound() }
    }
    Item {
        anchors.fill: parent
        visible: root.hasPrize

        Note { y: 310; height: 70; text: "You won a prize!"; fontSize: Style.fontBody }
        Figure { visible: text !== ""; caption: "FINAL RANK"; figureName: "rankText"; text: root.rankText }
        TileButton { objectName: "claimPrizeButton"; text: "CLAIM PRIZE"; tone: "green"; shining: true; onClicked: root.manager.OnClaimPrize() }
    }
    Item {
        anchors.fill: parent
        visible: root.between

        Note { y: 308; height: 74; text: root.face === TournamentModule.Cooldown ? "This Tournament is over." : "Thanks for playing!\nThis Tournament is over." }
        Figure { caption: "NEXT ONE IN"; figureName: "cooldownText"; text: root.cooldownText }
        TileButton { objectName: "seeWinnersButton"; text: "SEE WINNERS"; tone: "blue"; onClicked: root.manager.OnSeeWinners() }
    }
    Note { y: 330; height: 260; visible: root.face === TournamentModule.Inactive; text: "Tournaments are taking a break.\nPlease check back later!"; fontSize: Style.fontBody }
    Spinner { objectName: "loadingFace"; anchors.horizontalCenter: parent.horizontalCenter; y: 400; visible: root.face === TournamentModule.Loading }
}
