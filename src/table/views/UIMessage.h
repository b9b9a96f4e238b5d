#pragma once

#include "platform/scene/Component.h"

// The banner over an idle table: three texts in turn, or one that stays.
class UIMessage : public Component {
    Q_OBJECT
    QML_ELEMENT
    // Empty while there is none.
    VIEW_STATE(QString, messageText)
    VIEW_STATE(bool, isFixed)
    VIEW_STATE(bool, isTempHidden)

public:
    void Init(const QString& modeName, int maxBet);
    // The most that the hands in play bet, which changes when the player chooses fewer or more of them.
    void SetMaxBet(int maxBet);
    // Each of these replaces whatever was showing or about to.
    void ShowAfter(double delay);
    void Show(const QString& text);
    void Hide();

    // Uncovers the cards without stopping anything.
    void TempHide() { isTempHidden = true; }
    void TempShow() { isTempHidden = false; }

private:
    Routine Rotate(double delay);

    QStringList messages;
};
