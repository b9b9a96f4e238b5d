/*
 * Sorts players into ad and purchase segments by what they have watched and spent.
 * UpdatePlayerStatistics and ReportSandboxPurchase store the figures; GetAdSegment and
 * GetPurchaseSegment work the segment out anew on each call, so nothing has to be refreshed when a
 * figure changes. A name pinned through PinSegment takes precedence over the figures until it is
 * set back to "auto".
 */
#include "server/accounts/Segments.h"

#include <algorithm>
#include <limits>
#include <span>

namespace server {
namespace {

// One step of a segment table. A table must run from the highest `from` to the lowest and end with
// 0, because SegmentReply takes the first step that the measure reaches.
struct Segment {
    const char* name;
    qint64 from;
};

// By rewarded videos watched.
constexpr Segment AD_SEGMENTS[] = {{"AdWhale", 100}, {"EngagedUser", 20}, {"NonEngagedUser", 0}};
// By cents spent.
constexpr Segment PURCHASE_SEGMENTS[] = {
    {"MegaWhale", 100'000}, {"SuperWhale", 50'000}, {"Whale", 20'000}, {"MiniWhale", 10'000},
    {"SuperMinnow", 5'000}, {"Minnow", 1'000},      {"MiniMinnow", 1}, {"NonSpender", 0},
};

// A statistic in this list grows by each value sent, one in the next list is replaced by it, and a
// name in neither is refused.
const QStringList SUMMED_STATISTICS{"RewardedAdsWatched", "LifetimeRewardedAdsWatched"};
const QStringList LAST_VALUE_STATISTICS{"BackendVersion", "MultipleDevices", "avg_cent_spending", "UpdatedToVersion3",
                                        "NotificationsAuthorization"};
// A single report at this limit is enough for the top purchase segment.
constexpr qint64 MAX_PRICE_CENTS = 100'000;

QJsonValue SegmentReply(std::span<const Segment> segments, const QString& pinned, qint64 measure)
{
    // With 12,000 cents the search passes over Whale, which starts at 20,000, and stops at
    // MiniWhale. The result is used without a check for the end, which relies on the last step
    // starting at 0 and on the measure never being negative.
    const auto reached = std::ranges::find_if(segments, [&](const Segment& s) { return measure >= s.from; });
    return QJsonObject{{"segment", pinned.isEmpty() ? QString(reached->name) : pinned}};
}

Row PinnedSegments(Call& call)
{
    return call.db.One("SELECT ad_segment, purchase_segment FROM players WHERE id = ?", call.caller.playerId);
}

QJsonValue GetAdSegment(Call& call)
{
    const auto watched =
        call.db.First("SELECT value FROM player_statistics WHERE player_id = ? AND name = 'LifetimeRewardedAdsWatched'",
                      call.caller.playerId);
    return SegmentReply(AD_SEGMENTS, PinnedSegments(call).Text("ad_segment"), watched ? watched->Int("value") : 0);
}

QJsonValue GetPurchaseSegment(Call& call)
{
    return SegmentReply(PURCHASE_SEGMENTS, PinnedSegments(call).Text("purchase_segment"),
                        CentsSpent(call.db, call.caller.playerId));
}

QJsonValue UpdatePlayerStatistics(Call& call)
{
    const Params statistics = call.params.Object("statistics");
    for (const QString& name : statistics.Keys()) {
        const bool summed = SUMMED_STATISTICS.contains(name);
        if (!summed && !LAST_VALUE_STATISTICS.contains(name))
            throw Refusal{INVALID_PARAMS, "The game does not write that statistic."};
        // The flag is bound as a factor of 1 or 0 for the old value. With 5 stored and 3 sent, a
        // summed statistic becomes 3 + 5 * 1 = 8, any other 3 + 5 * 0 = 3.
        call.db.Run("INSERT INTO player_statistics VALUES (?, ?, ?) ON CONFLICT (player_id, name) "
                    "DO UPDATE SET value = excluded.value + player_statistics.value * ?",
                    call.caller.playerId, name, statistics.Integer(name, 0, std::numeric_limits<qint32>::max()),
                    summed);
    }
    return Done();
}

QJsonValue ReportSandboxPurchase(Call& call)
{
    if (!call.sandbox)
        throw Refusal{SANDBOX_ONLY, "This server cannot check a purchase."};
    // A report that conflicts with a stored purchase is dropped but still answered as a success,
    // so a client can repeat a report.
    call.db.Run("INSERT INTO purchases VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING", call.caller.playerId,
                call.params.Line("transactionId", 1, 128), call.params.Line("productId", 1, 128),
                call.params.Integer("priceCents", 0, MAX_PRICE_CENTS));
    return Done();
}

// Turns "auto" into the empty text that SegmentReply reads as not pinned. An empty name is itself
// refused, so a pin is removed only by asking for it.
QString CheckedName(std::span<const Segment> segments, const QString& name)
{
    QStringList names{"auto"};
    for (const Segment& segment : segments)
        names << segment.name;
    if (!names.contains(name))
        throw Refusal{INVALID_PARAMS, "The segment must be one of " + names.join(", ") + '.'};
    return name == "auto" ? QString() : name;
}

} // namespace

Routes SegmentRoutes()
{
    using enum Family;
    using enum Access;
    using enum Effect;
    return {
        {Client, "UpdatePlayerStatistics", Player, Writes, UpdatePlayerStatistics},
        {Client, "ReportSandboxPurchase", Player, Writes, ReportSandboxPurchase},
        {Function, "GetAdSegment", Player, Reads, GetAdSegment, "playerID"},
        {Function, "GetPurchaseSegment", Player, Reads, GetPurchaseSegment, "playerID"},
    };
}

qint64 CentsSpent(Database& db, const QString& playerId)
{
    // The cast fixes the type of the sum, which databases may otherwise widen to something other
    // than a 64-bit integer.
    return db.One("SELECT CAST(SUM(cents) AS BIGINT) AS cents FROM purchases WHERE player_id = ?", playerId)
        .Int("cents");
}

void PinSegment(Database& db, const QString& playerId, const QString& kind, const QString& name)
{
    // The kind selects the column and the table of names together, so a purchase segment can't be
    // pinned as an ad segment.
    if (kind == "ad")
        db.Run("UPDATE players SET ad_segment = ? WHERE id = ?", CheckedName(AD_SEGMENTS, name), playerId);
    else if (kind == "purchase")
        db.Run("UPDATE players SET purchase_segment = ? WHERE id = ?", CheckedName(PURCHASE_SEGMENTS, name), playerId);
    else
        throw Refusal{INVALID_PARAMS, "The kind of segment must be ad or purchase."};
}

} // namespace server
