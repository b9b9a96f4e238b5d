#pragma once

#include "platform/core/Callback.h"
#include "platform/services/Service.h"

#include <QImage>
#include <QStringList>

#include <optional>

struct SocialToken {
    QString tokenString;
    QStringList permissions;
};

// A field that the player does not share has no value.
struct SocialProfile {
    QString id;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> email;
};

// The social network that players sign in with. Every request is answered once, on a later frame.
class SocialNetwork : public Service<SocialNetwork> {
public:
    using OnError = Callback<QString>;

    // `onGameShown` hears false when the network's own screens replace the game, and true when they leave.
    virtual void Initialize(Action onDone, Callback<bool> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    // Reports the launch, and switches on advertiser tracking and automatic app events.
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const QString& name) = 0;

    virtual std::optional<SocialToken> CurrentToken() const = 0;
    // Brings back the token of an earlier run, if the player is still signed in.
    virtual void RefreshToken(Action onDone) = 0;
    // Asks the player. There is no current token afterwards if they cancelled.
    virtual void LogIn(const QStringList& readPermissions, Action onDone) = 0;
    virtual void LogOut() = 0;

    virtual void GetOwnProfile(Callback<SocialProfile> onResult, OnError onError) = 0;
    virtual void GetPicture(const QString& userId, Callback<QImage> onResult, OnError onError) = 0;
    // Lets the player choose friends to invite, and answers with their user ids.
    virtual void AppRequest(const QString& message, const QString& title, Callback<QStringList> onDone) = 0;
};
