import QtQuick
import Felmarsh.Platform

Label {
    property string amount

    text: "<sprite=0>" + amount
    color: Style.textGold
    weight: Font.Black
    shadow: true
}
