import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
import Felmarsh.Competition
import Felmarsh.Shell
import Felmarsh.App

// "modeSelection". A scene's objects are created, and then started, in the order in which they are written.
PlayScene {
    objectName: "LobbyScene"
    newsPlace: lobby.newsPlace
    medalPlaces: lobby.medalPlaces
    medalPlacesOverPopups: lobby.medalPlacesOverPopups

    UIWelcomePopupView {}
    ModeSelectionView { id: lobby; anchors.fill: parent }
    GoalsNewDayCheck {}
    TournamentPopupView {}
    TournamentNewRoundPopupView {}
    TournamentRoundOverPopupView {}
    TournamentPrizePopupView {}
    JackpotWonPopupView {}
    UnpaidClaimsCheck {}
    LoginCheck {}
}
