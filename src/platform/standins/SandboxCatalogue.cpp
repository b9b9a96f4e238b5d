#include "platform/standins/SandboxCatalogue.h"

#include "platform/text/Format.h"

#include <QHash>
#include <QRegularExpression>

QString SandboxListing::Price() const
{
    return '$' + Format::N2(static_cast<double>(priceCents) / 100);
}

std::optional<SandboxListing> SandboxListing::Of(const QString& productId)
{
    static const QHash<QString, SandboxListing> LISTINGS{
        {"removeads", {"Remove Ads", "ui/features/noAds", 99}},
        {"pack1", {"Stack of Coins", "ui/piles/1", 199}},
        {"pack2", {"Pile of Coins", "ui/piles/2", 499}},
        {"pack3", {"Bag of Coins", "ui/piles/bagOpen", 999}},
        {"pack4", {"Box of Coins", "ui/piles/boxOpen", 1999}},
        {"pack5", {"Suitcase of Coins", "ui/piles/suitcaseOpen", 4999}},
        {"pack6", {"Safe of Coins", "ui/piles/safeOpen", 9999}},
        {"bucket1", {"Golden Bucket", "bucket/fill2", 299}},
        {"bucket2", {"Large Golden Bucket", "bucket/fill2", 1499}},
        {"bucket3", {"Giant Golden Bucket", "bucket/fill2", 6999}},
        {"VIPClub", {"VIP Club", "ui/vipCrest", 499}},
    };
    if (const auto listing = LISTINGS.constFind(productId); listing != LISTINGS.cend())
        return *listing;

    // These two families carry their price in their id.
    static const QRegularExpression PRICED(R"(^(wheel|liveops)_(\d{1,3})_(\d\d)$)");
    const auto match = PRICED.match(productId);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 cents = (match.captured(2) + match.captured(3)).toLongLong();
    if (match.captured(1) == "wheel")
        return SandboxListing{"Premium Spin", "ui/features/wheel", cents};
    return SandboxListing{"Special Offer", "ui/piles/giftClosed", cents};
}
