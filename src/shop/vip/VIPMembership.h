#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Store.h"

// Whether the player is in the VIP club. The store's subscription is the truth, so the answers hold offline, after
// a restart, and as soon as a purchase is paid. The persistent component watches for renewals and the end.
class VIPMembership : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PRODUCT_ID = "VIPClub";

    static inline Event<> OnStarted;
    static inline Event<> OnRenewed;
    static inline Event<> OnEnded;

    static bool IsMember();
    // UTC, in whole seconds; the minimum date for a player who never was a member.
    static DateTime StartDate();
    static DateTime PeriodEnd();

    // A member gets coins once in each period.
    static bool CoinsAreDue();
    static void MarkCoinsPaid();

    // Raises the event for whatever has changed since the last call.
    static void Refresh();

protected:
    void OnStart() override;

private:
    Routine Watch();

    static inline StoreSubscription announced;
};
