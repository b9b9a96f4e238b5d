import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

MedalGainedHolder {
    id: root
    anchors.fill: parent
    // Above every popup: jackpots and tournament ranks are earned in one.
    z: 1e6
    medals: [first, second, third]

    MedalGainedView { id: first; slot: 0; seconds: root.animationDuration }
    MedalGainedView { id: second; slot: 1; seconds: root.animationDuration }
    MedalGainedView { id: third; slot: 2; seconds: root.animationDuration }
}
