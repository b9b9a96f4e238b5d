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

    GameCoreView { id: table }
    GamePlayTimer {}
    // On the status line, over the game's name: the paytable's hands, the cards and the result stay in view. A
    // line lower than a banner takes it smaller.
    UIGoalsCompleteView {
        x: table.statusLine.x
        y: table.statusLine.y + (table.statusLine.height - bannerHeight * scale) / 2
        scale: Math.min(1, table.statusLine.height / bannerHeight)
        transformOrigin: Item.TopLeft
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
