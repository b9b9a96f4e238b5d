import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

SpecialOfferButton {
    id: root

    width: 220
    height: 136
    visible: false

    Lazy {
        anchors.fill: parent

        OfferButtonFace { offer: root; onClicked: root.SpecialOfferPressed() }
    }
}
