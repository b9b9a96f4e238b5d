/*
 * Splits the current special pack into smaller offers by a fixed table and works out what is left
 * over as the mega reward. The split is derived afresh from the pack's ID and has no bought marks.
 * Those live in a separate stored list, which callers read, change and write back whole.
 */
#include "shop/offers/MultiSpecialOffer.h"

#include "backend/functions/Json.h"
#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"
#include "shop/catalogue/LiveOpsPackData.h"

#include <QJsonArray>

namespace {

const MultiSpecialOfferValueObject PACK_50{"liveops_49_99", false, 49.99, 300};
const MultiSpecialOfferValueObject PACK_100{"liveops_99_99", false, 99.99, 650};

// The offers' prices add up to about the pack's price: 49.99 and 99.99 make 149.98 for the first.
// A pack may hold the same offer twice, so an ID does not tell its offers apart; their position
// does.
const QHash<QString, MultiSpecialOfferValueObjectList> OFFERS_OF_PACK{
    {"liveops_149_99", {PACK_50, PACK_100}},
    {"liveops_199_99", {PACK_100, PACK_100}},
    {"liveops_249_99", {PACK_50, PACK_100, PACK_100}},
    {"liveops_299_99", {PACK_100, PACK_100, PACK_100}},
    {"liveops_349_99", {PACK_50, PACK_100, PACK_100, PACK_100}},
    {"liveops_399_99", {PACK_100, PACK_100, PACK_100, PACK_100}},
};

} // namespace

double MultiSpecialOfferValueObject::BaseCoins() const
{
    return LiveOpsPackData::SpecialOfferPriceToCoins(price, 0);
}

double MultiSpecialOfferValueObject::RewardCoins() const
{
    return LiveOpsPackData::SpecialOfferPriceToCoins(price, bonus);
}

MultiSpecialOfferValueObjectList MultiSpecialOffer::CheckForNewMultiOffer()
{
    // A pack that is not in the table gives an empty list.
    return OFFERS_OF_PACK.value(LiveOpsPackData::PackID());
}

double MultiSpecialOffer::GetBaseCoinsOfMultiPack()
{
    double coins = 0;
    // The sum includes each offer's bonus, despite the method's name.
    for (const MultiSpecialOfferValueObject& offer : CheckForNewMultiOffer())
        coins += offer.RewardCoins();
    return coins;
}

double MultiSpecialOffer::GetMegaRewardCoinsOfMultiPack()
{
    // If the pack pays 100 and its offers 70, the mega reward is 30. If the offers paid more than
    // the pack, it would be 0, not negative.
    return std::max(LiveOpsPackData::RewardCoins() - GetBaseCoinsOfMultiPack(), 0.0);
}

std::optional<MultiSpecialOfferValueObjectList> MultiSpecialOffer::LiveOpsMultiPackData()
{
    const std::optional<QJsonObject> stored = Json::ParseObject(Prefs::GetString(PlayerPrefKeys::liveOpsMultiPackData));
    if (!stored || !stored->value("list").isArray())
        return std::nullopt;

    MultiSpecialOfferValueObjectList offers;
    for (const QJsonValue record : stored->value("list").toArray()) {
        // A missing field reads as an empty ID, not bought, or 0. The values must follow the order
        // of the struct's fields, in which price comes before bonus.
        offers.append({record["id"].toString(), record["isBought"].toBool(), record["price"].toDouble(),
                       static_cast<float>(record["bonus"].toDouble())});
    }
    return offers;
}

void MultiSpecialOffer::SetLiveOpsMultiPackData(const MultiSpecialOfferValueObjectList& offers)
{
    QStringList records;
    for (const MultiSpecialOfferValueObject& offer : offers) {
        records << Json::Ordered(
            {{"id", offer.id}, {"isBought", offer.isBought}, {"bonus", offer.bonus}, {"price", offer.price}});
    }
    // An empty list is stored as a list without records and is read back as an empty list, not as
    // none.
    Prefs::SetString(PlayerPrefKeys::liveOpsMultiPackData, R"({"list":[)" + records.join(',') + "]}");
}

void MultiSpecialOffer::ClearLiveOpsMultiPackData()
{
    Prefs::SetString(PlayerPrefKeys::liveOpsMultiPackData, {});
}

int MultiSpecialOffer::BoughtCount(const MultiSpecialOfferValueObjectList& offers)
{
    return static_cast<int>(std::ranges::count_if(offers, &MultiSpecialOfferValueObject::isBought));
}
