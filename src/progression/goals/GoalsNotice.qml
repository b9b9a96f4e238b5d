import QtQuick
import Felmarsh.Platform
import Felmarsh.Services
import Felmarsh.Progression

// The host explains something, over the goals popup.
GoalsInfoText {
    id: root

    property string title
    property string headline
    property string pose: "presenting"

    signal dismissed()

    anchors.fill: parent
    whaleText: baseText

    Lazy {
        anchors.fill: parent

        HostDialog {
            title: root.title
            headline: root.headline
            pose: root.pose
            text: root.infoText
            panelWidth: 1400
            panelHeight: 740
            fontSize: Style.fontLarge
            closable: false
            // It takes the place of the goals, whose dimmer it hides, at once: the scene stays as dark as it was.
            dimmerFades: false

            GameButton { objectName: "okButton"; text: "GOT IT"; onClicked: root.dismissed() }
        }
    }
}
