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

    // Banners shown together stack upwards, each above those before it in the list that are shown.
    MedalGainedView { id: first; below: 0; seconds: root.animationDuration }
    MedalGainedView { id: second; below: first.visible ? 1 : 0; seconds: root.animationDuration }
    MedalGainedView { id: third; below: (first.visible ? 1 : 0) + (second.visible ? 1 : 0); seconds: root.animationDuration }
}
