#include "platform/standins/SandboxNotifications.h"

#include "platform/scene/Stage.h"
#include "platform/services/PushMessaging.h"
#include "platform/standins/Sandbox.h"
#include "platform/standins/SandboxBanner.h"
#include "platform/standins/SandboxSheet.h"
#include "platform/time/DeviceClock.h"

#include <QJsonArray>

namespace {

constexpr auto STATE_FILE = "sandbox-notifications.json";
constexpr int FRAMES_BETWEEN_CHECKS = 15;
// Like a phone, the sandbox stops asking a player who keeps refusing.
constexpr int MAX_REFUSALS = 2;

QJsonObject ToJson(const LocalNotification& notification)
{
    return {{"id", notification.id},
            {"channel", notification.channel},
            {"title", notification.title},
            {"text", notification.text},
            {"due", notification.fireTime.ToUnixMilliseconds()},
            {"intentData", notification.intentData}};
}

LocalNotification FromJson(const QJsonObject& json)
{
    LocalNotification notification;
    notification.id = json["id"].toInt();
    notification.channel = json["channel"].toString();
    notification.title = json["title"].toString();
    notification.text = json["text"].toString();
    notification.fireTime = DateTime::FromUnixMilliseconds(json["due"].toDouble());
    notification.intentData = json["intentData"].toString();
    return notification;
}

} // namespace

SandboxNotifications::SandboxNotifications()
{
    PushMessaging::OnMessageReceived.AddListener(this, &SandboxNotifications::ShowPushMessage);
    GameLoop::OnFrameEnded.AddListener(this, [this] {
        if (GameLoop::FrameCount() % FRAMES_BETWEEN_CHECKS == 0)
            DeliverDue();
        Save();
    });
    // No frame follows what is scheduled as the player leaves.
    Stage::OnFocus.AddListener(this, &SandboxNotifications::Save);
}

SandboxNotifications::State& SandboxNotifications::Kept()
{
    if (!state) {
        const QJsonObject json = Sandbox::Load(STATE_FILE);
        state = State{json["allowed"].toBool(), json["refusals"].toInt(), {}};
        for (const QJsonValue entry : json["scheduled"].toArray()) {
            const LocalNotification notification = FromJson(entry.toObject());
            state->scheduled.insert(notification.id, notification);
        }
    }
    return *state;
}

void SandboxNotifications::Save()
{
    if (!std::exchange(changed, false))
        return;
    QJsonArray scheduled;
    for (const LocalNotification& notification : std::as_const(state->scheduled))
        scheduled.append(ToJson(notification));
    Sandbox::Save(STATE_FILE, {{"allowed", state->allowed}, {"refusals", state->refusals}, {"scheduled", scheduled}});
}

void SandboxNotifications::RegisterChannel(const NotificationChannel& channel)
{
    Sandbox::Record("notification", "channel",
                    {{"id", channel.id}, {"name", channel.name}, {"importance", channel.importance}});
}

void SandboxNotifications::Schedule(const LocalNotification& notification)
{
    QJsonObject details = ToJson(notification);
    details["delay"] = std::round((notification.fireTime - DeviceClock::Now()).TotalSeconds());
    Sandbox::Record("notification", "scheduled", details);
    Kept().scheduled.insert(notification.id, notification);
    changed = true;
}

void SandboxNotifications::Cancel(int id)
{
    Sandbox::Record("notification", "cancelled", {{"id", id}});
    changed |= Kept().scheduled.remove(id) > 0;
}

// Of several that fell due while the game was away, the banner shows the latest.
void SandboxNotifications::DeliverDue()
{
    const DateTime now = DeviceClock::Now();
    std::optional<LocalNotification> latest;
    for (const LocalNotification& notification : Kept().scheduled.values()) {
        if (notification.fireTime > now)
            continue;
        Kept().scheduled.remove(notification.id);
        changed = true;
        if (!latest || notification.fireTime > latest->fireTime)
            latest = notification;
    }
    if (!latest || !HasPermission())
        return;
    Sandbox::Record("notification", "shown", ToJson(*latest));
    SandboxBanner::Show(latest->title, latest->text, {this, [this, latest] {
                                                          tapped = latest;
                                                          OnTapped.Invoke();
                                                      }});
}

void SandboxNotifications::ShowPushMessage(const QString& title, const QString& text,
                                           const QMap<QString, QString>& data)
{
    if (!HasPermission())
        return;
    SandboxBanner::Show(title, text, {this, [this, data] {
                                          launchExtras = data;
                                          OnTapped.Invoke();
                                      }});
}

bool SandboxNotifications::HasPermission()
{
    return !asksForPermission || Kept().allowed;
}

void SandboxNotifications::RequestPermission()
{
    Sandbox::Record("notification", "permission");
    if (!HasPermission() && Kept().refusals < MAX_REFUSALS)
        AskForPermission();
}

void SandboxNotifications::OpenAppSettings()
{
    Sandbox::Record("notification", "settings");
    AskForPermission();
}

void SandboxNotifications::AskForPermission()
{
    if (std::exchange(asking, true))
        return;
    SandboxSheet::Ask({.title = "NOTIFICATIONS",
                       .picture = "ui/features/mail",
                       .headline = "Allow notifications?",
                       .text = "Felmarsh would like to tell you when your free coins are ready.",
                       .note = "In this sandbox they appear only inside the game.",
                       .confirm = "ALLOW",
                       .decline = "DON'T ALLOW"},
                      {this, [this](bool allowed) {
                           asking = false;
                           Kept().allowed = allowed;
                           Kept().refusals += allowed ? 0 : 1;
                           changed = true;
                       }});
}
