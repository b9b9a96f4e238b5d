import QtQuick
import Felmarsh.Platform

Picture {
    id: root

    property int period: 30000

    name: "ui/sunburst"
    tint: Style.textGold

    NumberAnimation on rotation { running: root.visible; loops: Animation.Infinite; from: 0; to: 360; duration: root.period }
}
