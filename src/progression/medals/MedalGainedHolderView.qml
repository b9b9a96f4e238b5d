import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

MedalGainedHolder {
    id: root
    anchors.fill: parent
    // Above every popup, since jackpots and tournament ranks are earned in one; in the lower left corner, the banners
    // keep clear of a dialog's amounts, its buttons and its close button.
    z: 1e6
    medals: [first, second, third]

    // Banners shown together stack upwards, each above those of lower slots that are shown.
    MedalGainedView { id: first; slot: 0; below: 0; seconds: root.animationDuration }
    MedalGainedView { id: second; slot: 1; below: first.visible ? 1 : 0; seconds: root.animationDuration }
    MedalGainedView { id: third; slot: 2; below: (first.visible ? 1 : 0) + (second.visible ? 1 : 0); seconds: root.animationDuration }
}
