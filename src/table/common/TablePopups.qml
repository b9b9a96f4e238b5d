import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

// The dialogs that both tables have.
GameObject {
    anchors.fill: parent
    holdsPopups: true

    UICreditsPopupView {}
    UINoCreditsPopupView {}
    UIBonusPopupView {}
    GameSpeedPromptPopupView {}
    UIDebugPopupView {}
}
