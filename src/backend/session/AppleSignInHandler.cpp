/*
 * Signs the player in with Apple, stores the resulting identity and can have its token revoked.
 * The user ID in the preferences marks that an identity exists, while the token is kept in
 * Secrets; Login and ForgetIdentity go by the ID alone.
 */
#include "backend/session/AppleSignInHandler.h"

#include "backend/identity/PlayFabUserData.h"
#include "foundation/PlayerPrefKeys.h"
#include "platform/net/Http.h"
#include "platform/services/AppleSignIn.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Secrets.h"
#include "platform/storage/Settings.h"
#include "platform/text/Format.h"

namespace {

using namespace PlayerPrefKeys;

constexpr int REVOKE_TRIES = 3;
constexpr double REVOKE_TIMEOUT_SECONDS = 10;

void Store(const AppleCredential& credential)
{
    Secrets::Set(APPLE_SIGN_ID_TOKEN, credential.identityToken);
    Prefs::SetString(APPLE_SIGN_IN_USER_ID, credential.userId);
    // Apple does not send the address with each sign-in, so an empty one must not replace the
    // address already stored.
    if (!credential.email.isEmpty()) {
        Prefs::SetString(USER_EMAIL, credential.email);
        PlayFabUserData::AddPlatformEmailToContactsList(credential.email);
    }
}

void PostRevocation(const QByteArray& form, int triesLeft)
{
    // The form is captured by value, because the answer arrives after this call has returned and a
    // retry needs it again.
    const auto answered = [form, triesLeft](const HttpResponse& reply) {
        if (reply.Ok()) {
            Log::Info("APPLE SIGNIN REVOKE...SUCCESS =  " + reply.body + " CODE = " + QString::number(reply.status));
            return;
        }
        Log::Info("APPLE SIGNIN REVOKE ...ERROR =  " + reply.error);
        // Starting at 3, failures lead to calls with 2 and 1; a failure at 1 ends it. A retry goes
        // out at once, without a pause.
        if (triesLeft > 1)
            PostRevocation(form, triesLeft - 1);
    };
    Http::Post(Settings::Get("apple.revocationUrl"), form, {NO_OWNER, answered},
               {{"Content-Type", "application/x-www-form-urlencoded"}}, REVOKE_TIMEOUT_SECONDS);
}

} // namespace

bool AppleSignInHandler::HasIdentity()
{
    return !Prefs::GetString(APPLE_SIGN_IN_USER_ID).isEmpty();
}

QString AppleSignInHandler::IdentityToken()
{
    return Secrets::Get(APPLE_SIGN_ID_TOKEN);
}

void AppleSignInHandler::ForgetIdentity()
{
    // The token stays in Secrets, where RevokeToken can still read it.
    Prefs::SetString(APPLE_SIGN_IN_USER_ID, {});
}

void AppleSignInHandler::Login(Action callback)
{
    if (HasIdentity() || !AppleSignIn::Get().IsSupported()) {
        // A stored identity counts as logged in. On a device without support and without an
        // identity, the flag keeps its value.
        isLoggedIn |= HasIdentity();
        callback();
        return;
    }
    const auto signedIn = [callback](const AppleCredential& credential) {
        Store(credential);
        isLoggedIn = true;
        callback();
    };
    // The plain callback takes the failure path, so the caller goes on with the flag unchanged.
    AppleSignIn::Get().LogIn({NO_OWNER, signedIn}, callback);
}

void AppleSignInHandler::RevokeToken()
{
    using Format::EscapeForm;
    if (JWT.isEmpty() || IdentityToken().isEmpty())
        return;
    const QString form = "client_id=" + EscapeForm(Settings::Get("apple.clientId")) +
                         "&client_secret=" + EscapeForm(JWT) + "&token=" + EscapeForm(IdentityToken());
    PostRevocation(form.toUtf8(), REVOKE_TRIES);
}
