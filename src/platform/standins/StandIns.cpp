/*
 * Answers for the outside services from within the game: calls are noted through Sandbox::Record,
 * and Sandbox::Fails decides where a service is to fail. InstallStandIns puts one object behind
 * each service interface, and the game then reaches them through those interfaces alone. Most of
 * the classes keep little or no state. Where a real service would show its own screen, a
 * SandboxSheet asks the player instead, and its answer arrives later through a callback.
 */
#include "platform/standins/StandIns.h"

#include "platform/device/Device.h"
#include "platform/services/AdvertisingId.h"
#include "platform/services/AppAnalytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/CrashReports.h"
#include "platform/services/Haptics.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/ReviewSheet.h"
#include "platform/services/ShareBridge.h"
#include "platform/standins/Sandbox.h"
#include "platform/standins/SandboxAds.h"
#include "platform/standins/SandboxNotifications.h"
#include "platform/standins/SandboxSheet.h"
#include "platform/standins/SandboxSignIn.h"
#include "platform/standins/SandboxStore.h"

#include <QUrl>
#include <QUuid>

namespace {

using Fault = Sandbox::Fault;

// An id that stays with the device, but does not give away the one that logs the player in.
QString DeviceBoundId(const QString& purpose)
{
    // A version 5 UUID is a hash of its name, so one purpose on one device gives the same id at
    // every start, while "push" and "ads" give different ones.
    return QUuid::createUuidV5(QUuid(), purpose + Device::UniqueId()).toString(QUuid::WithoutBraces);
}

// Keeps the setup calls under a name of their own in the record, apart from the events. Switching
// collection off silences the events only; setup is still recorded.
class SandboxAnalytics : public AppAnalytics {
    void CheckDependencies(Callback<QString> onStatus) override
    {
        AnswerLater(onStatus, Sandbox::Fails(Fault::Analytics) ? "UnavailableOther" : AVAILABLE);
    }

    void CreateDefaultApp() override { Sandbox::Record("analytics-setup", "start"); }

    void SetLogLevel(LogLevel level) override
    {
        Sandbox::Record("analytics-setup", "logLevel", {{"level", level == LogLevel::Error ? "error" : "warning"}});
    }

    void SetCollectionEnabled(bool enabled) override
    {
        collecting = enabled;
        Sandbox::Record("analytics-setup", "collection", {{"enabled", enabled}});
    }

    void LogEvent(const QString& name, const QList<Parameter>& parameters) override
    {
        if (!collecting)
            return;
        QJsonObject details;
        // If two parameters share a name, the later value replaces the earlier one.
        for (const Parameter& parameter : parameters)
            details[parameter.name] = QJsonValue::fromVariant(parameter.value);
        Sandbox::Record("analytics", name, details);
    }

    // Events count from the start, until SetCollectionEnabled says otherwise.
    bool collecting = true;
};

class SandboxAttribution : public Attribution {
    void Start(const AttributionConfig& config) override
    {
        started = true;
        Sandbox::Record("attribution-setup", "start", {{"appToken", config.appToken}});
        // The line is handed over inside Start, so the caller's handler has to be ready before the
        // call.
        config.onLogLine("Attribution runs in the sandbox");
    }

    void TrackEvent(const AttributionEvent& event) override
    {
        QJsonObject details;
        for (const auto& [key, value] : event.callbackParameters.asKeyValueRange())
            details[key] = value;
        // These are written after the callback parameters and replace any of the same name. An
        // event without revenue records no currency either.
        if (event.revenue) {
            details["revenue"] = *event.revenue;
            details["currency"] = event.currency;
        }
        Sandbox::Record("attribution", event.token, details);
    }

    // The name is empty until Start has been called, which lets the game see that no attribution
    // is there yet.
    QString TrackerName() const override { return started ? "Organic" : ""; }

    bool started = false;
};

class SandboxCrashReports : public CrashReports {
    void AddBreadcrumb(const QString& line) override { Sandbox::Record("breadcrumb", line); }
    void SetUserId(const QString& userId) override { Sandbox::Record("crash", "user", {{"id", userId}}); }
    void RecordException(const QString& message) override
    {
        Sandbox::Record("crash", "exception", {{"message", message}});
    }
};

class SandboxPush : public PushMessaging {
    void RequestToken() override
    {
        Sandbox::Record("push", "token");
        // A failure is silent: no token arrives, and no listener is told.
        if (!Sandbox::Fails(Fault::Push))
            GameLoop::Post([] { OnTokenReceived.Invoke(DeviceBoundId("push")); });
    }

    // Nothing is kept that could be deleted. A later request gives the same token again, because
    // it is derived from the device.
    void DeleteToken() override { Sandbox::Record("push", "deleted"); }
};

class SandboxReview : public ReviewSheet {
    void RequestFlow(Callback<QString> onDone) override
    {
        Sandbox::Record("review", "request");
        // An empty text means that the request succeeded.
        AnswerLater(onDone, Sandbox::Fails(Fault::Review) ? "ErrorRequestingFlow" : "");
    }

    void LaunchFlow(Callback<QString> onDone) override
    {
        Sandbox::Record("review", "launch");
        // The callback gets an empty status on SUBMIT and on NOT NOW alike, so the caller cannot
        // tell whether a rating was given.
        SandboxSheet::Ask({.title = "SANDBOX STORE",
                           .picture = "ui/app-icon",
                           .headline = "Enjoying Felmarsh?",
                           .text = "Tap a star to rate it.",
                           .note = "This is a test review. It is not published.",
                           .confirm = "SUBMIT",
                           .decline = "NOT NOW",
                           .asksForStars = true},
                          {NO_OWNER, [onDone] { onDone({}); }});
    }
};

class SandboxShare : public ShareBridge {
    // The fault shows as an app that is not installed, and not as a post that fails.
    bool IsTwitterInstalled() const override { return !Sandbox::Fails(Fault::Share); }

    void RegisterReceiver(const QString& objectName, const QString& methodName) override
    {
        // The receiver is only noted. The outcome of a post goes to the record and is not sent to
        // this object and method.
        Sandbox::Record("share", "receiver", {{"object", objectName}, {"method", methodName}});
    }

    void ShareTextOnTwitter(const QString& text) override { ShareTextAndImageOnTwitter(text, {}); }

    void ShareTextAndImageOnTwitter(const QString& text, const QString& imagePath) override
    {
        // Built once and kept by the answer, so the request and its outcome carry the same
        // details. The image path appears only there; the sheet shows a fixed picture.
        const QJsonObject post{{"text", text}, {"image", imagePath}};
        Sandbox::Record("share", "request", post);
        SandboxSheet::Ask(
            {.title = "SHARE",
             .picture = "ui/host/cheering",
             .headline = "Your post",
             .text = text,
             .note = "This is a test post. It stays on this device.",
             .confirm = "POST",
             .decline = "CANCEL"},
            {NO_OWNER, [post](bool posted) { Sandbox::Record("share", posted ? "posted" : "cancelled", post); }});
    }
};

// Of the game's devices only iOS has a haptic service.
class SandboxHaptics : public Haptics {
    bool IsSupported() const override { return Device::kind == DeviceKind::IOS; }

    void Pulse(HapticPulse pulse) override
    {
        // The names are looked up by the pulse's number and must stay in the order of HapticPulse:
        // a pulse of value 3 is recorded as ImpactHeavy. A value beyond the seven names makes `at`
        // throw.
        constexpr std::array NAMES{"SelectionChange", "ImpactLight", "ImpactMedium", "ImpactHeavy",
                                   "Success",         "Warning",     "Failure"};
        Sandbox::Record("haptics", NAMES.at(static_cast<size_t>(pulse)));
    }
};

// Keeps the player's tracking answer in a file and reads it again for every request, so a new
// answer counts at once. Only iOS asks; on other devices tracking is allowed.
class SandboxAdvertisingId : public AdvertisingId {
    static constexpr auto ANSWER_FILE = "sandbox-tracking.json";

    void Request(Callback<AdvertisingIdResult> onResult) override
    {
        if (Sandbox::Fails(Fault::AdvertisingId))
            return AnswerLater(onResult, {{}, false, "The advertising id is unavailable"});
        // Without a stored answer `allowed` is undefined, which toBool turns into false. Not
        // having been asked therefore counts as a refusal.
        const bool allowed = Device::kind != DeviceKind::IOS || Sandbox::Load(ANSWER_FILE).value("allowed").toBool();
        // A refusal is not an error: it gives the null id with an empty error text.
        AnswerLater(onResult, {allowed ? DeviceBoundId("ads") : QUuid().toString(QUuid::WithoutBraces), allowed, {}});
    }

    bool NeedsTrackingAnswer() override
    {
        // A stored refusal is an object with one entry, so it is not empty and the question does
        // not come back. `asked` covers the time before the file holds an answer.
        return Device::kind == DeviceKind::IOS && !asked && Sandbox::Load(ANSWER_FILE).isEmpty();
    }

    void RequestTrackingPermission(const QString& reason) override
    {
        if (!NeedsTrackingAnswer())
            return;
        // Set before the sheet opens, so a second request meanwhile does not open another. It
        // lasts for this run only: if the game is killed before an answer, the question comes
        // again.
        asked = true;
        Sandbox::Record("tracking", "permission");
        SandboxSheet::Ask({.title = "TRACKING",
                           .picture = "ui/app-icon",
                           .headline = "Allow tracking?",
                           .text = reason,
                           .note = "In this sandbox nothing leaves the device.",
                           .confirm = "ALLOW",
                           .decline = "DON'T ALLOW"},
                          [](bool allowed) {
                              Sandbox::Save(ANSWER_FILE, {{"allowed", allowed}});
                          });
    }

    bool asked = false;
};

} // namespace

void InstallStandIns()
{
    // Each Install takes over the object it is given, so nothing here needs to keep or free one.
    Store::Install(std::make_unique<SandboxStore>());
    AdNetwork::Install(std::make_unique<SandboxAds>());
    LocalNotifications::Install(std::make_unique<SandboxNotifications>());
    AppAnalytics::Install(std::make_unique<SandboxAnalytics>());
    Attribution::Install(std::make_unique<SandboxAttribution>());
    CrashReports::Install(std::make_unique<SandboxCrashReports>());
    PushMessaging::Install(std::make_unique<SandboxPush>());
    ReviewSheet::Install(std::make_unique<SandboxReview>());
    ShareBridge::Install(std::make_unique<SandboxShare>());
    Haptics::Install(std::make_unique<SandboxHaptics>());
    AdvertisingId::Install(std::make_unique<SandboxAdvertisingId>());
    SocialNetwork::Install(std::make_unique<SandboxSocialNetwork>());
    AppleSignIn::Install(std::make_unique<SandboxAppleSignIn>());
}
