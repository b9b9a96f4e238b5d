/*
 * Drives the testers' panel: it lists the table of DebugAction for the view, runs the row that is
 * pressed and offers switches for the debug mode and the player's segments. Show copies prefs and
 * segments into the view once; after that each handler keeps its own part up to date. Hide raises
 * OnClose, through which the settings behind the panel set up their buttons again.
 */
#include "shell/settings/DebugOptions.h"

#include "backend/identity/PlayFabSegments.h"
#include "foundation/PlayerPrefKeys.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "shell/settings/DebugActions.h"
#include "shell/settings/Options.h"
#include "shop/bucket/GoldenBucketHandler.h"

namespace {

// From the first segment up to and including `last`.
template <class Segment>
QStringList SegmentNames(Segment last)
{
    QStringList names;
    // A name's place in the list equals its segment's number, since the view hands that place back
    // as the segment. This needs enums that count up from 0 without gaps.
    for (int segment = 0; segment <= static_cast<int>(last); ++segment)
        names += PlayFabSegments::Name(static_cast<Segment>(segment));
    return names;
}

} // namespace

QStringList DebugOptions::ActionNames() const
{
    QStringList names;
    for (const DebugAction& action : DebugAction::All())
        names += action.name;
    return names;
}

void DebugOptions::Show()
{
    ShowLabels();
    debugMode = Prefs::GetInt(PlayerPrefKeys::Debugmode) != 0;
    debugHandsText = "HANDS PLAYED: " + QString::number(Prefs::GetInt(PlayerPrefKeys::NumberOfPlays));
    // The backend gives a paying player no ad segment.
    adSegments = SegmentNames(AdSegment::NonEngagedUser) << "PayingUser";
    adSegment = static_cast<int>(PlayFabSegments::CurrentAdSegment);
    purchaseSegments = SegmentNames(PurchaseSegment::MegaWhale);
    purchaseSegment = static_cast<int>(PlayFabSegments::CurrentPurchaseSegment());
    const GoldenBucketSettings& bucket = GoldenBucketHandler::BucketSettings();
    bucketFillRateText = "Bucket Fill Rate:\nMax: " + Format::Float(bucket.fillRateMax) +
                         "%\nMin: " + Format::Float(bucket.fillRateMin) + "%";
    SetActive(true);
}

void DebugOptions::Hide()
{
    SetActive(false);
    OnClose.Invoke();
}

void DebugOptions::ShowLabels()
{
    QStringList labels;
    for (const DebugAction& action : DebugAction::All())
        labels += action.Label();
    actionLabels = labels;
}

void DebugOptions::CloseDebugPopupPressed()
{
    Audio::PlayClick();
    Hide();
}

void DebugOptions::ActionPressed(int index)
{
    // The index is not checked, so it must be a place in ActionNames.
    const DebugAction& action = DebugAction::All()[index];
    if (action.clicks)
        Audio::PlayClick();
    // The panels close first, since the settings take the screens that are open over them along.
    if (action.closes == DebugAction::Closes::BothPanels)
        Require<Options>()->Hide();
    // A row that closes only this panel runs first, so the listeners of OnClose see what it
    // changed.
    action.run();
    if (action.closes == DebugAction::Closes::DebugPanel)
        Hide();
    // The labels are built after the run, so a switch shows its new state.
    ShowLabels();
}

void DebugOptions::DebugToggleChanged(bool value)
{
    debugMode = value;
    Prefs::SetInt(PlayerPrefKeys::Debugmode, value ? 1 : 0);
}

void DebugOptions::AdSegmentValueChanged(int value)
{
    adSegment = value;
    PlayFabSegments::SetAdSegmentByDebug = true;
    PlayFabSegments::CurrentAdSegment = static_cast<AdSegment>(value);
}

void DebugOptions::PurchaseSegmentValueChanged(int value)
{
    purchaseSegment = value;
    PlayFabSegments::SetCurrentPurchaseSegment(static_cast<PurchaseSegment>(value));
    // Reads the segment back after setting it. A non-spender must not keep the mark of an earlier
    // purchase.
    if (PlayFabSegments::CurrentPurchaseSegment() == PurchaseSegment::NonSpender)
        Prefs::SetInt(PlayerPrefKeys::HasMadePurchase, 0);
    PlayFabSegments::SetPurchaseSegmentByDebug = true;
    // Raised last, when the segment and its marks are all in place.
    PlayFabSegments::OnPurchaseSegmentChanged.Invoke();
}
