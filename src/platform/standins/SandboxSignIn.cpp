#include "platform/standins/SandboxSignIn.h"

#include "platform/backend/SandboxToken.h"
#include "platform/device/Device.h"
#include "platform/standins/Sandbox.h"
#include "platform/standins/SandboxSignInSheets.h"
#include "platform/storage/Secrets.h"
#include "platform/ui/Pictures.h"

#include <QPainter>

namespace {

// The name is all that it takes to sign in.
constexpr auto SIGNED_IN_SECRET = "sandboxSocialName";
constexpr int PICTURE_SIZE = 256;
constexpr auto UNREACHABLE = "The social network cannot be reached";

bool CanAnswer()
{
    return Device::IsReachable() && !Sandbox::Fails(Sandbox::Fault::SocialRequest);
}

} // namespace

void SandboxSocialNetwork::Initialize(Action onDone, Callback<bool>)
{
    GameLoop::Post({this, [this, onDone] {
                        initialized = !Sandbox::Fails(Sandbox::Fault::SocialStart);
                        onDone();
                    }});
}

void SandboxSocialNetwork::ActivateApp()
{
    Sandbox::Record("social", "activate");
}

void SandboxSocialNetwork::LogAppEvent(const QString& name)
{
    Sandbox::Record("social", name);
}

std::optional<SocialToken> SandboxSocialNetwork::CurrentToken() const
{
    if (!signedIn)
        return std::nullopt;
    QStringList friendIds;
    for (const SandboxPerson& person : SandboxPerson::Friends()) {
        if (person.Id() != signedIn->Id())
            friendIds.append(person.Id());
    }
    return SocialToken{SandboxToken(signedIn->Id(), signedIn->name, friendIds), {"public_profile", "user_friends"}};
}

void SandboxSocialNetwork::RefreshToken(Action onDone)
{
    if (const QString name = Secrets::Get(SIGNED_IN_SECRET); !name.isEmpty())
        signedIn = SandboxPerson{name};
    GameLoop::Post(onDone);
}

void SandboxSocialNetwork::LogIn(const QStringList& readPermissions, Action onDone)
{
    Sandbox::Record("social", "login", {{"permissions", readPermissions.join(',')}});
    SandboxSignInSheet::Ask("Facebook", {this, [this, onDone](const std::optional<SandboxPerson>& person) {
                                             signedIn = person;
                                             if (person)
                                                 Secrets::Set(SIGNED_IN_SECRET, person->name);
                                             onDone();
                                         }});
}

void SandboxSocialNetwork::LogOut()
{
    Sandbox::Record("social", "logout");
    signedIn.reset();
    Secrets::Delete(SIGNED_IN_SECRET);
}

void SandboxSocialNetwork::GetOwnProfile(Callback<SocialProfile> onResult, OnError onError)
{
    if (signedIn && CanAnswer())
        AnswerLater(onResult, {signedIn->Id(), signedIn->FirstName(), signedIn->LastName(), signedIn->Email()});
    else
        AnswerLater(onError, UNREACHABLE);
}

void SandboxSocialNetwork::GetPicture(const QString& userId, Callback<QImage> onResult, OnError onError)
{
    Sandbox::Record("social", "picture", {{"id", userId}});
    if (!CanAnswer()) {
        AnswerLater(onError, UNREACHABLE);
        return;
    }
    QImage picture(PICTURE_SIZE, PICTURE_SIZE, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    Pictures::Draw(painter, SandboxPerson::PortraitOf(userId), picture.rect());
    painter.end();
    AnswerLater(onResult, picture);
}

void SandboxSocialNetwork::AppRequest(const QString& message, const QString& title, Callback<QStringList> onDone)
{
    Sandbox::Record("social", "invite", {{"title", title}, {"message", message}});
    SandboxInviteSheet::Ask(title, message, std::move(onDone));
}

bool SandboxAppleSignIn::IsSupported() const
{
    return Device::kind == DeviceKind::IOS;
}

void SandboxAppleSignIn::LogIn(Callback<AppleCredential> onSuccess, Action onError)
{
    const auto answered = [onSuccess, onError](const std::optional<SandboxPerson>& person) {
        if (person)
            onSuccess({person->Id(), SandboxToken(person->Id(), person->name), person->Email()});
        else
            onError();
    };
    Sandbox::Record("apple", "login");
    SandboxSignInSheet::Ask("Apple", {NO_OWNER, answered});
}
