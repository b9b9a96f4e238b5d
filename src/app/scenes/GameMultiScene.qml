import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
import Felmarsh.Table
import Felmarsh.Shell
import Felmarsh.App

// "game_multi". A scene's objects are created, and then started, in the order in which they are written.
PlayScene {
    objectName: "GameMultiScene"

    GameCoreMultiView { id: table }
    GamePlayTimer {}
    UIGoalsCompleteView {}
    TablePopups {}
    PaytablePopupView {}

    TableGoalsButton { parent: table.leftRail; interactable: table.buttonsEnabled }
    SideMenuButton { parent: table.leftRail; interactable: table.buttonsEnabled }
    IPadSettingsButtonView { parent: table.rightRail; interactable: table.buttonsEnabled; onClicked: table.OptionsButtonPressed() }
    // Last, so that its popups open over a table that is ready.
    LoginCheck {}
}
