/*
 * Keeps the special pack as one text in the preferences and parses it anew for each question, so
 * no parsed copy can fall out of step. Price and coins are worked out from the product id and the
 * bonus. After a purchase GetNextOffer sends the present offer's id, and the reply replaces the
 * pack, is saved to the cloud and is announced. The countdown is kept apart, as a start date that
 * PackHandler sets against the pack's duration.
 */
#include "shop/catalogue/LiveOpsPackData.h"

#include "backend/functions/AzureAdapters.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/text/NumberExtensions.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXTime.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"

#include <QRegularExpression>

namespace {

constexpr int COINS_PER_DOLLAR = 5'000;
constexpr int DEFAULT_HOURS = 24;

struct Pack {
    QString packID;
    float bonus = 0;
    int id = 0;
    int duration = DEFAULT_HOURS;
};

// "liveops_4_99;50;12;48" reads as that product with a 50% bonus, offer 12 and 48 hours; without
// the last field it gets 24 hours. The limits on digits keep the whole numbers within an int.
std::optional<Pack> ParsePack(const QString& text)
{
    // Further fields are ignored, but must not hold the separators of the cloud save.
    static const QRegularExpression FORM(QRegularExpression::anchoredPattern(
        R"((liveops_\d{1,6}_\d\d);(\d{1,6}(?:\.\d+)?);(-?\d{1,9})(?:;(\d{1,6})(?:;[^#§]*)?)?)"));
    const auto fields = FORM.match(text);
    if (!fields.hasMatch())
        return std::nullopt;
    return Pack{fields.captured(1), fields.captured(2).toFloat(), fields.captured(3).toInt(),
                fields.hasCaptured(4) ? fields.captured(4).toInt() : DEFAULT_HOURS};
}

// Without a readable pack this gives an empty id, no bonus, offer 0 and the default hours, so the
// getters need no check of their own.
Pack StoredPack()
{
    return ParsePack(Prefs::GetString(PlayerPrefKeys::CurrentLiveOpsPack)).value_or(Pack());
}

float PriceOf(const QString& packID)
{
    // Joins dollars and cents before dividing: "liveops_4_99" becomes "499" and then 4.99. An
    // empty id gives 0.
    return (packID.section('_', 1, 1) + packID.section('_', 2, 2)).toFloat() / 100;
}

// The new pack keeps the start of the old one, and its duration too unless it brings its own.
void TakeNextOffer(const QString& reply)
{
    // The old hours go last. "liveops_9_99;20;7" takes them as its fourth field, whereas a reply
    // with its own hours pushes them into the fifth, which the parser ignores.
    const QString pack = reply + ";" + QString::number(LiveOpsPackData::Duration());
    // A refused reply leaves the old pack in place, with no cloud save and no event.
    if (!LiveOpsPackData::SetCurrentLiveOpsPack(pack))
        return;
    Log::Info("NEW LIVE OPS PACK = " + pack);
    PlayFabHandler::SaveDataToCloud(false);
    LiveOpsPackData::OnNewPackReceived.Invoke();
}

} // namespace

bool LiveOpsPackData::IsWellFormed(const QString& pack)
{
    return ParsePack(pack).has_value();
}

QString LiveOpsPackData::CurrentLiveOpsPack()
{
    const QString pack = Prefs::GetString(PlayerPrefKeys::CurrentLiveOpsPack);
    return IsWellFormed(pack) ? pack : QString();
}

bool LiveOpsPackData::SetCurrentLiveOpsPack(const QString& pack)
{
    // An empty text passes, because storing it is how a pack is removed.
    if (!pack.isEmpty() && !IsWellFormed(pack)) {
        Log::Warning("Ignored a malformed live-ops pack: " + pack);
        return false;
    }
    Prefs::SetString(PlayerPrefKeys::CurrentLiveOpsPack, pack);
    return true;
}

QString LiveOpsPackData::CurrentPackStartTime()
{
    return Prefs::GetString(PlayerPrefKeys::liveOpsPackStartDate);
}

void LiveOpsPackData::SetCurrentPackStartTime(const QString& startTime)
{
    Prefs::SetString(PlayerPrefKeys::liveOpsPackStartDate, startTime);
}

bool LiveOpsPackData::CurrentLiveOpsPackIsPermanent()
{
    return IntExtension::Bool(Prefs::GetInt(PlayerPrefKeys::CurrentLiveOpsPackIsPermanent));
}

void LiveOpsPackData::SetCurrentLiveOpsPackIsPermanent(bool permanent)
{
    Prefs::SetInt(PlayerPrefKeys::CurrentLiveOpsPackIsPermanent, BoolExtension::Int(permanent));
}

void LiveOpsPackData::WithdrawPermanentOffer()
{
    if (!CurrentLiveOpsPackIsPermanent())
        return;
    SetCurrentLiveOpsPack({});
    SetCurrentPackStartTime({});
    SetCurrentLiveOpsPackIsPermanent(false);
}

QString LiveOpsPackData::PackID()
{
    return StoredPack().packID;
}

float LiveOpsPackData::Bonus()
{
    return StoredPack().bonus;
}

int LiveOpsPackData::ID()
{
    return StoredPack().id;
}

int LiveOpsPackData::Duration()
{
    return StoredPack().duration;
}

float LiveOpsPackData::Price()
{
    return PriceOf(PackID());
}

float LiveOpsPackData::BaseCoinsFor(const QString& packID)
{
    // Rounded to whole dollars first, so 4.99 counts as 5 and gives 25,000 coins.
    return static_cast<float>(Format::RoundHalfEven(PriceOf(packID))) * COINS_PER_DOLLAR;
}

float LiveOpsPackData::RewardCoins()
{
    const float baseCoins = BaseCoins();
    // A base of 25,000 with a 50% bonus gives 37,500.
    return baseCoins + baseCoins * (Bonus() / 100);
}

double LiveOpsPackData::SpecialOfferPriceToCoins(double price, float bonus)
{
    const double baseCoins = Format::RoundHalfEven(price) * COINS_PER_DOLLAR;
    return baseCoins + baseCoins * (bonus / 100);
}

void LiveOpsPackData::GetNextOffer()
{
    AzureAdapterPlayer::GetNextLiveOpsOffer(ID(), &TakeNextOffer);
}

qint64 PackHandler::GetRemainingSeconds(const QString& key)
{
    if (key != PlayerPrefKeys::liveOpsPackStartDate)
        return 0;
    const QString startText = LiveOpsPackData::CurrentPackStartTime();
    // A missing or unreadable start leaves 0 seconds, so a timed pack does not count as active
    // until its start is stored.
    const auto start = startText.isEmpty() ? std::nullopt : DateParser::TryParse(startText);
    if (!start)
        return 0;

    const TimeSpan full = TimeSpan::FromHours(LiveOpsPackData::Duration());
    const TimeSpan elapsed = KXTime::UtcNow() - *start;
    // The start is rewritten as now, so later calls count down from here instead of meeting the
    // future date again.
    if (elapsed < TimeSpan()) {
        FixTimeIssue(key);
        return full.WholeSeconds();
    }
    // After 25 of 24 hours the difference is negative, and 0 is returned.
    return std::max<qint64>((full - elapsed).WholeSeconds(), 0);
}

bool PackHandler::IsLiveOpsPackActive()
{
    // A permanent pack ignores the countdown, but there must still be a pack.
    return !LiveOpsPackData::CurrentLiveOpsPack().isEmpty() &&
           (LiveOpsPackData::CurrentLiveOpsPackIsPermanent() ||
            GetRemainingSeconds(PlayerPrefKeys::liveOpsPackStartDate) > 0);
}

void PackHandler::FixTimeIssue(const QString& key)
{
    Prefs::SetString(key, KXTime::UtcNow().ToString());
}
