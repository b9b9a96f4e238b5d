import QtQuick
import Felmarsh.Platform

// Shows how much of a Flickable is in view, and which part.
Rectangle {
    required property Flickable view

    readonly property bool sideways: view.contentWidth > view.width + 1
    readonly property real share: sideways ? view.visibleArea.widthRatio : view.visibleArea.heightRatio
    readonly property real thickness: 8

    parent: view
    x: sideways ? view.visibleArea.xPosition * view.width : view.width - thickness - 2
    y: sideways ? view.height - thickness - 2 : view.visibleArea.yPosition * view.height
    width: sideways ? share * view.width : thickness
    height: sideways ? thickness : share * view.height
    visible: share > 0 && share < 0.999
    opacity: view.moving ? 0.95 : 0.55
    radius: thickness / 2
    color: Style.gold

    Behavior on opacity { NumberAnimation { duration: Style.normal } }
}
