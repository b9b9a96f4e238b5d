import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

MedalGainedHolder {
    id: root
    anchors.fill: parent
    // Over the scene, under its popups: a medal earned in a dialog waits under it rather than hide its amounts or
    // its close button, and the dialog shows the medal's news itself.
    z: 950
    medals: [first, second, third]

    MedalGainedView { id: first; slot: 0; seconds: root.animationDuration }
    MedalGainedView { id: second; slot: 1; seconds: root.animationDuration }
    MedalGainedView { id: third; slot: 2; seconds: root.animationDuration }
}
