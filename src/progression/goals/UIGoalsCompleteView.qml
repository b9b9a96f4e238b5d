import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

// The banners slide in beside the table's goals button.
UIGoalsComplete {
    x: 156
    y: Style.gap
    readonly property real bannerHeight: first.height

    goalCompletes: [first, second, third]

    Column {
        spacing: Style.gapSmall

        GoalCompleteView { id: first }
        GoalCompleteView { id: second }
        GoalCompleteView { id: third }
    }
}
