/*
 * Finds out whether the player must be asked for consent, and starts the ad networks once that is
 * settled. When online, CheckConsent either uses the saved state or looks up the player's
 * location. Outside the EU, or after a failed lookup, Settle saves a state and goes on; within it,
 * the popup's answer does. Both ways end in ConsentReceived, which reads the saved state, so that
 * must be written first.
 */
#include "services/consent/PrivacyConsentHandler.h"

#include "foundation/time/IpStackAPI.h"
#include "foundation/time/KXNetwork.h"
#include "platform/net/Http.h"
#include "platform/services/AdNetwork.h"
#include "platform/storage/Prefs.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/consent/ConsentPopup.h"

#include <QJsonDocument>
#include <QMetaEnum>

namespace {

using State = PrivacyConsentHandler::UserConsentStates;

bool NeedsLookup(State state)
{
    // A country that could not be determined is looked up again at the next check.
    return state == State::NotAsked || state == State::UnknownCountry;
}

bool IsAnswer(State state)
{
    return state == State::ConsentGivenYes || state == State::ConsentGivenNo;
}

// Nothing when the lookup failed. The service reports its own errors as a success without a location.
std::optional<bool> IsWithinEU(const HttpResponse& reply)
{
    const QJsonValue location = QJsonDocument::fromJson(reply.body)["location"];
    if (reply.Ok() && location.isObject())
        return location["is_eu"].toBool();
    Log::Info("WWW error: " + (reply.Ok() ? "the reply has no location" : reply.error));
    return std::nullopt;
}

void SendConsentEvent(bool granted)
{
    using Adjust = AnalyticsHandlerAdjust;
    AttributionEvent event = Adjust::EventWithOS(granted ? Adjust::APP_INSTALL : Adjust::DELETE_USER);
    event.callbackParameters["deleteUser"] = granted ? "false" : "true";
    Attribution::Get().TrackEvent(event);
}

} // namespace

State PrivacyConsentHandler::GetSavedUserConsentState()
{
    const QString stored = Prefs::GetString(playerPrefKey);
    if (stored.isEmpty())
        SaveUserConsentState(State::NotAsked);
    bool known = false;
    const int value = QMetaEnum::fromType<State>().keyToValue(qPrintable(stored), &known);
    // Covers the first run, where the text read above is still empty, and names that match no
    // state.
    return known ? State{value} : State::NotAsked;
}

void PrivacyConsentHandler::SaveUserConsentState(State state)
{
    // Stored by enumerator name: renaming one makes saved answers unreadable, and they then count
    // as NotAsked.
    Prefs::SetString(playerPrefKey, QMetaEnum::fromType<State>().valueToKey(static_cast<int>(state)));
}

void PrivacyConsentHandler::OnStart()
{
    if (instance() != this)
        return Destroy(this);
    StartRoutine(CheckConsentWhenOnline());
}

Routine PrivacyConsentHandler::CheckConsentWhenOnline()
{
    while (!KXNetwork::InternetReachable)
        co_await NextFrame();
    CheckConsent();
}

void PrivacyConsentHandler::CheckConsent()
{
    const State state = GetSavedUserConsentState();
    if (NeedsLookup(state))
        return Http::Get(IpStackAPI::CheckUrl(), {this, &PrivacyConsentHandler::RequestFinished});
    // A saved answer counts as within the EU, since NotNeeded is the state saved for a location
    // outside it.
    userWithinEU = state != State::NotNeeded;
    willShowConsentPopup = false;
    ConsentReceived(false);
}

// Lookups overlap, so a late one must undo neither the player's answer nor the need for one.
void PrivacyConsentHandler::RequestFinished(const HttpResponse& reply)
{
    // The answer came while this lookup was under way. CheckConsent does no new lookup in that
    // case, so this cannot loop.
    if (IsAnswer(GetSavedUserConsentState()))
        return CheckConsent();

    const std::optional<bool> withinEU = IsWithinEU(reply);
    if (!withinEU) {
        // If an earlier lookup found the EU, a failed one changes nothing and the question stays
        // open.
        if (!userWithinEU)
            Settle(State::UnknownCountry);
    } else if (*withinEU || userWithinEU) {
        userWithinEU = true;
        // Nothing is settled here: ConsentReceived waits for the player's answer.
        willShowConsentPopup = true;
        if (showConsentPopupAutomatically)
            ShowConsentPopup();
    } else {
        Settle(State::NotNeeded);
    }
}

void PrivacyConsentHandler::Settle(State state)
{
    SaveUserConsentState(state);
    ConsentReceived(false);
}

void PrivacyConsentHandler::ConsentReceived(bool consentUpdated)
{
    const State state = GetSavedUserConsentState();
    // NotNeeded and UnknownCountry count as granted, like a yes.
    const bool granted = state != State::NotAsked && state != State::ConsentGivenNo;
    // Comes before InitAdNetworks, so the networks start with the consent already set.
    AdNetwork::Get().SetConsent(granted);
    if (consentUpdated)
        SendConsentEvent(granted);
    // The exchange returns the old value, so later calls update the consent without starting the
    // networks again.
    if (!std::exchange(adNetworkInitialized, true))
        AdManager::instance.InitAdNetworks();
}

void PrivacyConsentHandler::ShowConsentPopup()
{
    willShowConsentPopup = false;
    auto* popup = Require<ConsentPopup>();
    // An open popup is left alone; showing it again would throw the player back to its first page.
    // While the state is NotAsked it has no way out but an answer.
    if (!popup->ActiveSelf())
        popup->Show(GetSavedUserConsentState() != State::NotAsked);
}

void PrivacyConsentHandler::ShowConsentPopupWhenAvailable()
{
    if (willShowConsentPopup)
        ShowConsentPopup();
    else
        showConsentPopupAutomatically = true;
}
