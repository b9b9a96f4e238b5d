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
    medalPlace: table.medalPlace

    GameCoreView { id: table }
    GamePlayTimer {}
    // On the status line, from the left edge to the hand's result: the paytable's hands, the cards and the result
    // stay in view. The line is lower than a banner, which there shows its two lines at full height.
    UIGoalsCompleteView {
        count: 1
        x: Style.gap
        y: table.statusLine.y
        bannerHeight: table.statusLine.height
        // All of the game's name is covered while it shows, never a part of it.
        bannerWidth: table.statusLine.x + table.statusLine.width / 2 - table.statusHalfWidth - Style.gap - x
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
