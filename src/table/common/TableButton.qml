import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

GameButton {
    required property Item table

    tone: "blue"
    fades: true
    interactable: table.buttonsEnabled
}
