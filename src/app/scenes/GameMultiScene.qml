import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
import Felmarsh.Table
import Felmarsh.Shell
import Felmarsh.App

// "game_multi". A scene's objects are created, and then started, in the order in which they are written.
PlayScene {
    objectName: "GameMultiScene"
    medalPlaces: table.medalPlaces

    GameCoreMultiView { id: table }
    GamePlayTimer {}
    // Above the hands, over the game's name or the trainer's panel: the paytable's plates, the cards and the hands'
    // results stay in view. Two goals of one deal show side by side there, between the buttons in the corners.
    UIGoalsCompleteView {
        count: 2
        sideBySide: true
        x: (table.width - width) / 2
        y: Style.gapSmall / 2
        bannerWidth: 520
        bannerHeight: table.titleArea.y + table.titleArea.height - y
    }
    TablePopups {}
    PaytablePopupView {}

    TableGoalsButton { parent: table.leftRail; interactable: table.buttonsEnabled }
    SideMenuButton { parent: table.leftRail; interactable: table.buttonsEnabled }
    IPadSettingsButtonView { parent: table.rightRail; interactable: table.buttonsEnabled; onClicked: table.OptionsButtonPressed() }
    // Last, so that its popups open over a table that is ready.
    LoginCheck {}
}
