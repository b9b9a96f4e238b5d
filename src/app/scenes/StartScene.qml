import QtQuick
import Felmarsh.Platform
import Felmarsh.Backend
import Felmarsh.Shell

// "StartScreen". A scene's objects are created, and then started, in the order in which they are written.
GameObject {
    objectName: "StartScene"

    StartScreenView { anchors.fill: parent }
    Debug_PlayfabLoginStateView { x: Style.gap; y: Style.gap; z: 1 }
    // It moves to the persistent layer. It must start after the start screen, which it lets go on at once when offline.
    PlayFabHandler {}
}
