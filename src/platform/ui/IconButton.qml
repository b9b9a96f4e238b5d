import QtQuick
import Felmarsh.Platform

GameButton {
    implicitWidth: Style.touchSize
    implicitHeight: width
    tone: "blue"
    radius: height / 2
    iconSize: height * 0.54
}
