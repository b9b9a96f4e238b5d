import QtQuick
import Felmarsh.Platform

// The buttons of the settings that lead elsewhere.
Row {
    id: root

    required property var options

    readonly property int count: email.visible ? 5 : 4
    readonly property real buttonWidth: (width - (count - 1) * spacing) / count
    // Five buttons leave out their icons, so that the longest label need not shrink alone.
    readonly property bool crowded: count > 4

    component Link: GameButton {
        property string glyph

        height: Style.touchSize
        tone: "blue"
        fontSize: Style.fontSmall
        iconSize: 44
        icon: root.crowded ? "" : glyph
    }

    spacing: Style.gapSmall

    Link { objectName: "buttonPrivacy"; width: root.buttonWidth; text: "PRIVACY"; glyph: "privacy"; onClicked: root.options.OnPrivacyButtonPressed() }
    Link {
        objectName: "buttonFeedback"
        z: 1
        width: root.buttonWidth
        text: "FEEDBACK"
        glyph: "feedback"
        onClicked: root.options.OnFeedbackButtonPressed()

        SpeechBubble {
            objectName: "sendFeedbackTooltip"
            anchors { top: parent.bottom; topMargin: 26; left: parent.left }
            width: 520
            visible: root.options.feedbackTooltipShown
            text: "Ideas or trouble? Write to us!"
            fontSize: Style.fontSmall
            padding: 16
            tail: Qt.TopEdge
            tailPosition: 0.25
        }
    }
    Link {
        id: email
        objectName: "buttonEmailSettings"
        width: root.buttonWidth
        visible: root.options.emailButtonShown && !root.options.accountDeleted
        text: "E-MAIL"
        glyph: "mail"
        onClicked: root.options.OnEmailSettingsButtonPressed()
    }
    Link { objectName: "buttonTwitter"; width: root.buttonWidth; text: "FOLLOW ON X"; glyph: "link"; onClicked: root.options.OnTwitterButtonPressed() }
    Link { objectName: "buttonFacebook"; width: root.buttonWidth; text: "FACEBOOK"; glyph: "link"; onClicked: root.options.OnFacebookButtonPressed() }
}
