#pragma once

#include "platform/scene/Component.h"

// The check for gifts from the backend that runs at start, as far as the lobby's hint must know it. The shop, which
// makes the check, fills this in.
struct GiftCheck {
    static inline std::function<bool()> isWaiting = [] { return false; };
    // The three replies, each with whether its popup will open.
    static inline Event<bool> OnCoinsDataReceived;
    static inline Event<bool> OnOfferDataReceived;
    static inline Event<bool> OnWheelDataReceived;
    static inline Event<> OnOfferClosed;
};

// A hint that is shown once in a player's life. Number 1 points at the lobby's player panel, once the popups of the
// start are out of the way; number 2 points at the profile's edit buttons.
class UserProfileTooltip : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(int, tooltipID)
    VIEW_ITEM(QQuickItem, content)

public:
    Q_INVOKABLE void TooltipPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const char* SeenKey() const;
    void WaitForLobbyPopups();
    void ListenForReply(Event<bool>& reply, bool& willShowPopup);
    void ListenForClosing(Event<>& closed, bool& willShowPopup);
    bool GivesWayToGifts() const;
    void Show();
    void Hide();

    int grabCounter = 0;
    bool willShowOfferPopup = false;
    bool willShowCoinsPopup = false;
    bool willShowWheelPopup = false;
};
