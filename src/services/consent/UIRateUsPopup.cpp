/*
 * Walks the player through two questions in one popup, with `step` deciding what the same two
 * buttons mean. `Show` starts at step 0; a yes there is tracked and leads to the rating question,
 * where a yes opens the store page. A no closes the popup at either step.
 */
#include "services/consent/UIRateUsPopup.h"

#include "foundation/PlayerPrefKeys.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "platform/text/Format.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "services/framework/SVB.h"

namespace {

// One answer goes out twice: to Firebase by name, to the analytics service by token.
void TrackResponse(const QString& response, const QString& token)
{
    FirebaseEventCreator::LogEvent("review_popup", {{"review_response", response}});
    SVB::analytics.TrackEvent(token);
}

} // namespace

void UIRateUsPopup::Ask(int newStep, const QString& text, const QString& no, const QString& yes)
{
    step = newStep;
    question = text;
    noButtonText = no;
    yesButtonText = yes;
}

void UIRateUsPopup::Show()
{
    Ask(0, "Are you enjoying Felmarsh?", "NOT REALLY", "YES!");
    SetActive(true);
    // Marked as seen once it is shown, whatever the player answers.
    Prefs::SetInt(PlayerPrefKeys::PlayerHasSeenReviewPrompt, 1);
}

void UIRateUsPopup::NextStep()
{
    Ask(step + 1, "Wonderful! Would you take a moment to rate us in the store?", "NO, THANKS", "YES, SURE");
}

void UIRateUsPopup::NextStepForiOSReviewPopup()
{
    Ask(step + 1, "Wonderful! A rating helps other players find us.", "CLOSE", "RATE US");
}

void UIRateUsPopup::YesButtonPressed()
{
    Audio::PlayClick();
    if (step == 0) {
        TrackResponse("yes", AnalyticsHandlerAdjust::REVIEW_ENJOYING_YES);
        return NextStep();
    }
    // `GetString` throws for an unknown id, so the platform strings must be initialised before
    // this button can work.
    Device::OpenUrl(SVB::platformString.GetString("storeURL"));
    Hide();
}

void UIRateUsPopup::NoButtonPressed()
{
    Audio::PlayClick();
    // Only the first question's refusal is tracked; at step 1 the popup just closes.
    if (step == 0)
        TrackResponse("not_really", AnalyticsHandlerAdjust::REVIEW_ENJOYING_NOT_REALLY);
    Hide();
}

void UIRateUsPopup::SendEmail()
{
    // The subject holds a space, which a URL cannot carry unescaped.
    Device::OpenUrl("mailto:" + Settings::Get("support.email") + "?subject=" + Format::EscapeUrl("Felmarsh Feedback") +
                    "&body=");
}
