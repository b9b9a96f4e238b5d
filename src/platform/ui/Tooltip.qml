import QtQuick
import Felmarsh.Platform

SpeechBubble {
    implicitWidth: 400
    tone: "navy"
    fontSize: Style.fontSmall
    padding: 20
}
