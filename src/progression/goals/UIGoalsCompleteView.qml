import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

// The banners slide in beside the table's goals button.
UIGoalsComplete {
    x: 156
    y: Style.gap
    // Where a table has room for only one banner at a time, a second goal is announced once the first has gone.
    property bool single
    property real bannerWidth: 660
    property real bannerHeight: 150

    goalCompletes: single ? [first] : [first, second, third]

    Column {
        spacing: Style.gapSmall

        GoalCompleteView { id: first; width: bannerWidth; height: bannerHeight }
        GoalCompleteView { id: second; width: bannerWidth; height: bannerHeight }
        GoalCompleteView { id: third; width: bannerWidth; height: bannerHeight }
    }
}
