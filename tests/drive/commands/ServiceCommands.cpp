#include "drive/commands/ServiceCommands.h"

#include "drive/Command.h"
#include "drive/Rig.h"
#include "platform/services/PushMessaging.h"
#include "platform/standins/Sandbox.h"
#include "platform/standins/SandboxNotifications.h"
#include "platform/text/Format.h"
#include "services/framework/SVB.h"

#include <QMetaEnum>

namespace {

// Gives the name of the field that holds the token, or the token itself if none does.
QString FieldOf(const QString& token)
{
    // Holds pointers to the fields, so each call compares with what they contain at that moment,
    // though the table is built once.
    static const std::pair<const QString*, const char*> FIELDS[] = {
#define TOKEN(field, token, fireOSToken, echo) {&AnalyticsHandlerAdjust::field, #field},
#include "services/analytics/AttributionTokens.def"
#undef TOKEN
    };
    const auto* found = std::ranges::find_if(FIELDS, [&](const auto& field) { return *field.first == token; });
    return found == std::end(FIELDS) ? token : found->second;
}

// An entry "start" with the detail mode "easy" reads `[start] mode=easy;`.
QString Describe(const Sandbox::Entry& entry)
{
    QString text = '[' + (entry.service == "attribution" ? FieldOf(entry.name) : entry.name) + ']';
    // The field shows which event it was; the token, which platform's table it came from.
    if (entry.service == "attribution")
        text += " token=" + entry.name + ';';
    // QJsonObject hands out its keys sorted, so equal entries read the same.
    for (const QString& key : entry.details.keys()) {
        const QJsonValue value = entry.details[key];
        text += ' ' + key + '=' + (value.isDouble() ? Format::Double(value.toDouble()) : value.toVariant().toString()) +
                ';';
    }
    return text;
}

const Command FAIL("fail", [](Rig&, const Line& line) {
    // Each line replaces the faults of the one before, and a line without names clears them all.
    Sandbox::faults.clear();
    for (const QString& name : line.Texts()) {
        // keyToValue gives -1 for a name that the enum lacks.
        const int fault = QMetaEnum::fromType<Sandbox::Fault>().keyToValue(qPrintable(name));
        if (fault < 0)
            throw JourneyFailure("no stand-in has the fault " + name);
        Sandbox::faults.insert(Sandbox::Fault{fault});
    }
});

const Command ASK_PERMISSION("ask-permission",
                             [](Rig&, const Line&) { SandboxNotifications::asksForPermission = true; });

const Command BUY("buy", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    if (!SVB::purchase.isReady && !rig.RunUntil([] { return SVB::purchase.isReady; }))
        throw JourneyFailure("the store is not ready");
    Guarded([&] { SVB::purchase.BuyProduct(line.Text(0)); });
});

const Command SHOW_AD("show-ad", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    // Any word but "video" brings the interstitial.
    if (line.Text(0) == "video")
        SVB::ads.ShowUnskippableVideoAd();
    else
        SVB::ads.ShowInterstitialAd();
});

const Command PUSH("push", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    PushMessaging::OnMessageReceived.Invoke(line.Text(0), line.Text(1), {{"trackingtype", line.Text(2)}});
});

} // namespace

void WatchStandIns(Rig& rig)
{
    SandboxNotifications::asksForPermission = false;
    // The listener holds the rig by reference, so the rig must outlive it.
    Sandbox::OnRecorded.AddListener(&rig,
                                    [&rig](const Sandbox::Entry& entry) { rig.Note(entry.service, Describe(entry)); });
}
