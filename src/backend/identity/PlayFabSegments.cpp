/*
 * Fetches the names of the player's two segments and turns them into enum values. Each fetch pairs
 * a Reader, which parses the reply and hands the name to a take function, with a Reporter for
 * failed requests. The take function stores the value and raises the change event before the
 * caller's own callback runs. The ad segment lives in a static field for the run, the purchase
 * segment in Prefs under its name. Reporting watched ads fetches the ad segment again.
 */
#include "backend/identity/PlayFabSegments.h"

#include "backend/functions/AzureAdapters.h"
#include "backend/functions/Json.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/LogManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/storage/Prefs.h"

namespace {

// In the order of the enumerations.
const QStringList AD_SEGMENTS{"AdWhale", "EngagedUser", "NonEngagedUser", "None"};
const QStringList PURCHASE_SEGMENTS{"NonSpender", "MiniMinnow", "Minnow",     "SuperMinnow",
                                    "MiniWhale",  "Whale",      "SuperWhale", "MegaWhale"};

template <class Segment>
Segment Named(const QStringList& names, const QString& name, Segment fallback)
{
    // The position in the list is cast to the enum value, so "Whale" at index 5 gives
    // PurchaseSegment::Whale. A new segment must therefore go to the same place in the list and
    // the enum. The match is case-sensitive, and an unknown name gives -1 and so the fallback.
    const qsizetype index = names.indexOf(name);
    return index < 0 ? fallback : static_cast<Segment>(index);
}

void TakeAdSegment(const QString& name)
{
    PlayFabSegments::CurrentAdSegment = Named(AD_SEGMENTS, name, AdSegment::None);
    // Raised after each parsed reply, even when the segment is the same as before.
    PlayFabSegments::OnAdSegmentChanged.Invoke();
}

void TakePurchaseSegment(const QString& name)
{
    const PurchaseSegment segment = PlayFabSegments::StringToPurchaseSegment(name);
    PlayFabSegments::SetCurrentPurchaseSegment(segment);
    // Whoever has paid on any device counts as a buyer on this one.
    if (segment != PurchaseSegment::NonSpender)
        Prefs::SetInt(PlayerPrefKeys::HasMadePurchase, 1);
    PlayFabSegments::OnPurchaseSegmentChanged.Invoke();
}

// A reply that is not a JSON object goes to onError. An object without "segment" still counts as a
// success: the empty name becomes the fallback segment, and onSuccess receives the empty text.
AzureServerBase::OnSuccess Reader(void (*take)(const QString&), Callback<QString> onSuccess, Action onError)
{
    return {NO_OWNER, [=](const QString& reply) {
                const auto json = Json::ParseObject(reply);
                if (!json) {
                    onError();
                    return;
                }
                const QString name = json->value("segment").toString();
                take(name);
                onSuccess(name);
            }};
}

AzureServerBase::OnError Reporter(const char* logPrefix, Action onError)
{
    return {NO_OWNER, [=](const BackendError& error) {
                PlayFabHandler::HandlePlayFabError(error);
                onError();
                Log::Info(logPrefix + error.report);
            }};
}

} // namespace

PurchaseSegment PlayFabSegments::CurrentPurchaseSegment()
{
    return StringToPurchaseSegment(Prefs::GetString(PlayerPrefKeys::LOKAL_PURCHASE_SEGMENT));
}

void PlayFabSegments::SetCurrentPurchaseSegment(PurchaseSegment segment)
{
    // Stored by name and not by number, so values already saved keep their meaning if the enum is
    // reordered.
    Prefs::SetString(PlayerPrefKeys::LOKAL_PURCHASE_SEGMENT, Name(segment));
}

void PlayFabSegments::GetAllSegments()
{
    GetAdSegment();
    GetPurchaseSegment();
}

void PlayFabSegments::GetAdSegment(Callback<QString> onSuccess, Action onError)
{
    // Neither callback runs while the segment is set by hand, so a caller must not depend on
    // hearing back.
    if (SetAdSegmentByDebug)
        return;
    LogManager::Log("PlayFab PlayFabSegments - ExecuteCloudScript - GetAdSegment", 1);
    AzureAdapterPlayer::GetAdSegment(Reader(&TakeAdSegment, onSuccess, onError),
                                     Reporter("Get Ad Segement Failed = ", onError));
}

void PlayFabSegments::GetPurchaseSegment(Callback<QString> onSuccess, Action onError)
{
    if (SetPurchaseSegmentByDebug)
        return;
    LogManager::Log("PlayFab PlayFabSegments - ExecuteCloudScript - GetPurchaseSegment", 1);
    AzureAdapterPlayer::GetPurchaseSegment(Reader(&TakePurchaseSegment, onSuccess, onError),
                                           Reporter("Bucket: Get Purchase Segement Failed = ", onError));
}

QString PlayFabSegments::Name(AdSegment segment)
{
    return AD_SEGMENTS[static_cast<int>(segment)];
}

QString PlayFabSegments::Name(PurchaseSegment segment)
{
    return PURCHASE_SEGMENTS[static_cast<int>(segment)];
}

PurchaseSegment PlayFabSegments::StringToPurchaseSegment(const QString& segmentString)
{
    return Named(PURCHASE_SEGMENTS, segmentString, PurchaseSegment::NonSpender);
}

void PlayFabRewardedAd::UpdateWatchedAdsStatistic(int value)
{
    if (!PlayFabHandler::isLoggedIn)
        return;
    // The segment is fetched only after the counts have been accepted, because it is derived from
    // them. A call with 0, as made at login, therefore also leads to a fetch.
    BackendClient::Get().UpdatePlayerStatistics(
        {{"RewardedAdsWatched", value}, {"LifetimeRewardedAdsWatched", value}}, [] { PlayFabSegments::GetAdSegment(); },
        [](const BackendError& error) { Log::Error(error.report); });
}
