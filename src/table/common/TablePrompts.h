#pragma once

#include "platform/scene/Component.h"

// Decides which popups a table brings up by itself. None of them is for a tournament round.
class TablePrompts {
public:
    enum class Offer { None, Sale, Video };

    explicit TablePrompts(Component& table) : table(table) {}

    // Each frame: announces the free gift once whenever it becomes ready.
    void WatchGift();
    void CheckVIPCoins();
    // Counts the play, and asks what is due at that count.
    void HandFinished();
    // Once, of a seasoned player who has just made a profit.
    void AskForReview(double win, double stake);

    // For a player who cannot afford the next deal.
    Offer OfferCoins(double stake, int hands);
    // Whether there was one to show.
    bool ShowFullBucket();

private:
    void RunReviewFlow();

    Component& table;
    bool bonusPopupShown = false;
};
