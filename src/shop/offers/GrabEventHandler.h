#pragma once

#include "platform/scene/Component.h"

// Fetches the gifts and offers that the backend holds for the player, and opens their popups. A round asks for each
// once; there is one after the start and one whenever the game is restored. Rounds go on across scenes.
class GrabEventHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static GrabEventHandler* instance() { return Find<GrabEventHandler>(); }

    // A reply was handled; true if it opened a popup. The offer's is not raised when a sale is announced instead.
    static inline Event<bool> OnOfferDataReceived;
    static inline Event<bool> OnCoinsDataReceived;
    static inline Event<bool> OnEmailCoinsDataReceived;
    static inline Event<bool> OnWheelDataReceived;

    // Logged in, and no reply has come yet.
    static bool IsWaitingToGrab();

    // Presents the pack that follows a bought one, once the player has answered the e-mail offer.
    static void TryShowNextOffer();
    static void ShowNextOffer();

protected:
    void OnStart() override;
    void OnFocus(bool hasFocus) override;

private:
    void StartPoll();
    void StartPollInLobby();
    Routine Poll(double interval);
    // One tick. Answers whether the round is over.
    bool CheckGrabEvents();

    static void OfferReceived(const QString& pack);
    void ApplyPermanentOffer();
    void CheckShowOffer(const QString& pack);
    void ShowOfferAfterInit(const QString& pack);
    void ShowOfferPopup(const QString& pack);
    void AfterGoalsPopup(const Action& show);

    RoutineHandle poll;
};
