#pragma once

#include <QList>
#include <QString>

#include <optional>

// One of the linked offers in which a multi deal sells its pack. Each is a store product of its own.
struct MultiSpecialOfferValueObject {
    QString id;
    bool isBought = false;
    // In dollars.
    double price = 0;
    // In percent.
    float bonus = 0;

    double BaseCoins() const;
    double RewardCoins() const;
};

using MultiSpecialOfferValueObjectList = QList<MultiSpecialOfferValueObject>;

// The current special pack, seen as a multi deal. Buying all of its offers unlocks the mega reward.
namespace MultiSpecialOffer {

// The pack's offers, none bought; empty for a pack that cannot be split.
MultiSpecialOfferValueObjectList CheckForNewMultiOffer();
// What the offers pay together.
double GetBaseCoinsOfMultiPack();
// What the pack pays beyond that.
double GetMegaRewardCoinsOfMultiPack();

// The stored offers with their bought marks; none when nothing readable is stored.
std::optional<MultiSpecialOfferValueObjectList> LiveOpsMultiPackData();
void SetLiveOpsMultiPackData(const MultiSpecialOfferValueObjectList& offers);
void ClearLiveOpsMultiPackData();

int BoughtCount(const MultiSpecialOfferValueObjectList& offers);

} // namespace MultiSpecialOffer
