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
    UIGoalsCompleteView {}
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
