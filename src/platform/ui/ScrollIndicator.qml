import QtQuick
import Felmarsh.Platform

// Shows how much of a Flickable is in view, and which part.
Rectangle {
    required property Flickable view

    readonly property bool sideways: view.contentWidth > view.width + 1
    readonly property real share: sideways ? view.visibleArea.widthRatio : view.visibleArea.heightRatio
    readonly property real thickness: 8
    // How far in from the view's ends the bar runs, as under a row of tiles that keeps margins at the sides.
    property real inset: 0
    readonly property real track: (sideways ? view.width : view.height) - 2 * inset

    parent: view
    x: sideways ? inset + view.visibleArea.xPosition * track : view.width - thickness - 2
    y: sideways ? view.height - thickness - 2 : inset + view.visibleArea.yPosition * track
    width: sideways ? share * track : thickness
    height: sideways ? thickness : share * track
    visible: share > 0 && share < 0.999
    opacity: view.moving ? 0.95 : 0.55
    radius: thickness / 2
    color: Style.gold

    Behavior on opacity { NumberAnimation { duration: Style.normal } }
}
