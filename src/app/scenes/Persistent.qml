import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition
import Felmarsh.Foundation
import Felmarsh.Backend
import Felmarsh.Wallet
import Felmarsh.Services
import Felmarsh.Shop

// What outlives scenes and draws above them. It is created before the first scene, in this order.
GameObject {
    objectName: "Persistent"
    anchors.fill: parent

    KXNetwork {}
    GlobalShopHandlerView {}
    ServiceObjects {}
    SyncConflictPopupView {}
    LambdaTestView {}
    VIPMembership {}
    JackpotDataHandler {}
}
