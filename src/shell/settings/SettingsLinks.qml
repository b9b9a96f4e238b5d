import QtQuick
import Felmarsh.Platform

// The buttons of the settings that lead elsewhere.
Row {
    id: root

    required property var options

    readonly property var links: email.shown ? [privacy, feedback, email, twitter, facebook] : [privacy, feedback, twitter, facebook]
    // Every label takes one size, as large as the longest allows, and each button is as wide as its label needs, so
    // that five keep their icons as four do.
    readonly property real iconSize: 36
    readonly property real padding: iconSize + Style.gapSmall + Style.gapLarge
    readonly property real ems: links.reduce((sum, link) => sum + link.ems, 0)
    readonly property real fontSize: Math.min(Style.fontSmall, (width - (links.length - 1) * spacing - links.length * padding) / ems)
    readonly property real slack: (width - (links.length - 1) * spacing - links.length * padding - ems * fontSize) / links.length

    component Link: GameButton {
        id: link

        property string glyph
        // The label's width at a size of one.
        readonly property real ems: metrics.advanceWidth / metrics.font.pixelSize

        width: root.padding + ems * root.fontSize + root.slack
        height: Style.touchSize
        tone: "blue"
        fontSize: root.fontSize
        iconSize: root.iconSize
        icon: glyph

        TextMetrics { id: metrics; font.family: Style.textFont; font.weight: Font.Black; font.pixelSize: 100; text: link.text }
    }

    spacing: Style.gapSmall

    Link { id: privacy; objectName: "buttonPrivacy"; text: "PRIVACY"; glyph: "privacy"; onClicked: root.options.OnPrivacyButtonPressed() }
    Link {
        id: feedback
        objectName: "buttonFeedback"
        z: 1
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
        readonly property bool shown: root.options.emailButtonShown && !root.options.accountDeleted

        visible: shown
        text: "E-MAIL"
        glyph: "mail"
        onClicked: root.options.OnEmailSettingsButtonPressed()
    }
    Link { id: twitter; objectName: "buttonTwitter"; text: "FOLLOW ON X"; glyph: "link"; onClicked: root.options.OnTwitterButtonPressed() }
    Link { id: facebook; objectName: "buttonFacebook"; text: "FACEBOOK"; glyph: "link"; onClicked: root.options.OnFacebookButtonPressed() }
}
