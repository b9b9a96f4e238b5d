import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

// The banners slide in beside the table's goals button, one under the other, unless the table places them.
UIGoalsComplete {
    id: root

    // A table with room for fewer banners at a time announces a further goal once one has gone.
    property int count: 3
    // Banners shown together stand side by side, as on a line above the cards.
    property bool sideBySide
    property real bannerWidth: 660
    property real bannerHeight: 150
    // Banners come in from the left, or from the right for a holder on the right of the screen.
    property bool entersFromRight
    readonly property bool shown: first.visible || second.visible || third.visible

    x: 156
    y: Style.gap
    width: banners.width
    height: banners.height
    goalCompletes: [first, second, third].slice(0, count)

    Grid {
        id: banners
        columns: parent.sideBySide ? 3 : 1
        spacing: Style.gapSmall

        GoalCompleteView { id: first; width: bannerWidth; height: bannerHeight; entersFromRight: root.entersFromRight }
        GoalCompleteView { id: second; width: bannerWidth; height: bannerHeight; entersFromRight: root.entersFromRight }
        GoalCompleteView { id: third; width: bannerWidth; height: bannerHeight; entersFromRight: root.entersFromRight }
    }
}
