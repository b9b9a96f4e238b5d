import QtQuick
import Felmarsh.Platform
import Felmarsh.Table
import Felmarsh.App

// "game_multi". A scene's objects are created, and then started, in the order in which they are written.
PlayScene {
    objectName: "GameMultiScene"

    GameCoreMultiView { id: table }
    GamePlayTimer {}
    TablePopups {}
    PaytablePopupView {}
}
