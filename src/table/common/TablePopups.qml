import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition
import Felmarsh.Table

// The dialogs that both tables have.
GameObject {
    anchors.fill: parent
    holdsPopups: true

    JackpotWonPopupView {}
    JackpotErrorPopupView {}
    UICreditsPopupView {}
    UINoCreditsPopupView {}
    UIBonusPopupView {}
    GameSpeedPromptPopupView {}
    UIDebugPopupView {}
}
