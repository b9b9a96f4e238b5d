import QtQuick
import Felmarsh.Platform
import Felmarsh.Backend

// "StartScreen". A scene's objects are created, and then started, in the order in which they are written.
GameObject {
    objectName: "StartScene"

    Debug_PlayfabLoginStateView { x: Style.gap; y: Style.gap; z: 1 }
    // It moves to the persistent layer, and starts after the start screen, which it reports to.
    PlayFabHandler {}
}
