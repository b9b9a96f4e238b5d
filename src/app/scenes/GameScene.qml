import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
import Felmarsh.Competition
import Felmarsh.Table
import Felmarsh.Shell
import Felmarsh.App

// "game". A scene's objects are created, and then started, in the order in which they are written.
PlayScene {
    objectName: "GameScene"
    medalPlaces: table.medalPlaces

    GameCoreView { id: table; newsPlaceTaken: goals.shown }
    GamePlayTimer {}
    // On the status line right of the hand's result, in the idle message's place, so that the paytable's hands, the
    // game's name, the trainer's verdict, the result and the cards stay in view. The line is lower than a banner, which
    // there shows its two lines at full height, and comes in from the right edge.
    UIGoalsCompleteView {
        id: goals
        count: 1
        x: table.newsPlace.x + (table.newsPlace.width - bannerWidth) / 2
        y: table.newsPlace.y
        bannerHeight: table.newsPlace.height
        bannerWidth: Math.min(660, table.newsPlace.width)
        entersFromRight: true
    }
    TablePopups {}
    DoubleUpPopupView {}
    TournamentRoundOverPopupView {}

    TableGoalsButton { parent: table.leftRail; interactable: table.buttonsEnabled }
    TournamentMenuButtonSettings {
        parent: table.leftRail
        width: Style.touchSize
        height: Style.touchSize

        SideMenuButton { interactable: table.buttonsEnabled }
    }
    // Last, so that its popups open over a table that is ready.
    LoginCheck {}
}
