import QtQuick
import Felmarsh.Platform
import Felmarsh.Services

// The services' objects that outlive scenes. The first one starts the framework.
GameObject {
    anchors.fill: parent
    holdsPopups: true

    SVBConfiguration {}
    ScriptUpdater {}
    FirebaseInitializer {}
    SupersonicHelper {}
    AdIDTool {}
    NotificationTracker {}
    PrivacyConsentHandler {}

    ConsentPopupView {}
    AppTrackingPopupView {}
    IOSNotificationsPopupView {}
}
