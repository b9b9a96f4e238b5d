import QtQuick
import Felmarsh.Platform

// Buys a store product. Until the store has named a price it says so.
GameButton {
    property string price

    objectName: "buyButton"
    tone: "green"
    fontSize: price ? Style.fontLarge : Style.fontSmall
    text: price || "UNAVAILABLE"
    // Readable on the grey of a button that cannot be pressed.
    ink: price ? Style.tone(tone).ink : Style.text
}
