import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

MedalGainedHolder {
    id: root

    // Where the scene keeps room for its banners, clear of what is live, or null for the lower left corner. Its
    // parent must lie over the whole scene. A place with `centred` set centres the banners in it, else they start at its
    // left. A banner over the dialog that its medal was won in lies in that corner too,
    // clear of the dialog's amounts, its buttons and its close button.
    property Item place
    // A place too small for the wide banner takes the narrow one, as large as the place allows; one too narrow even for
    // that, but tall, takes the tall one, whose medal stands above its words.
    readonly property real tallWidth: place ? Math.min(place.width, 300, place.height * 300 / 210) : 0
    readonly property bool tallPlace: place !== null && place.width < 360 && tallWidth >= 220
    readonly property bool narrowPlace: place !== null && !tallPlace && (place.width < 720 || place.height < 160)
    readonly property real narrowWidth: tallPlace ? tallWidth : narrowPlace ? Math.min(place.width, 440, place.height * 440 / 128) : 440
    readonly property real placedHeight: tallPlace ? narrowWidth * 210 / 300 : narrowPlace ? narrowWidth * 128 / 440 : 160

    anchors.fill: parent
    // Above every popup, for the medal that shows over its own dialog; the others wait until no popup is open.
    z: 1e6
    medals: [first, second, third]
    // A place wide enough for more than one banner shows them side by side, and one high enough, one below the other.
    readonly property real placedWidth: tallPlace || narrowPlace ? narrowWidth : 720
    readonly property int columns: place ? Math.max(1, Math.floor((place.width + Style.gap) / (placedWidth + Style.gap))) : 1
    readonly property int shownCount: (first.visible ? 1 : 0) + (second.visible ? 1 : 0) + (third.visible ? 1 : 0)
    room: place ? columns * Math.max(1, Math.floor((place.height + Style.gapSmall) / (placedHeight + Style.gapSmall))) : 3

    // Banners shown together stack, each beyond those before it in the list that are shown.
    MedalGainedView { id: first; holder: root; before: 0 }
    MedalGainedView { id: second; holder: root; before: first.visible ? 1 : 0 }
    MedalGainedView { id: third; holder: root; before: (first.visible ? 1 : 0) + (second.visible ? 1 : 0) }
}
