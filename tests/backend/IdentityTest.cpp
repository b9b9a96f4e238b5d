/*
 * Checks the player's avatar, contact address, account deletion and sign-in token against a server
 * that fails each request without a prepared answer. The user's state is static or kept in the
 * preferences, so the steps within a test build on each other: a value set or an upload failed
 * earlier decides what the next login or call does.
 */
#include "FakeServer.h"
#include "backend/account/AccountDeletion.h"
#include "backend/identity/AvatarIds.h"
#include "backend/identity/PlayFabUserData.h"
#include "backend/session/AppleSignInHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Secrets.h"
#include "platform/storage/Settings.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace {

using User = PlayFabUserData;

class Identity : public testing::Test {
protected:
    std::shared_ptr<FakeServer> server = FakeServer::Install();
};

TEST_F(Identity, TakesTheAvatarFromTheAccount)
{
    Prefs::SetString("CURRENT_FACEBOOK_ID", "5555");
    // Of a list only the part before the comma is kept, and an empty part becomes 0. The 9999
    // gives way to the stored Facebook id.
    for (const auto& [url, stored] : {std::pair{"12,3", "12"}, {",3", "0"}, {"104", "104"}, {"9999", "5555"}}) {
        User::UpdateAccountInfo({{}, "Ann", url});
        EXPECT_EQ(User::AvatarId(), stored);
    }
    // The default is derived from the id, not drawn by chance: abc gives 6 here and again at the
    // login below.
    EXPECT_EQ(AvatarIds::GetRandomAvatarID("abc"), "6");
    EXPECT_EQ(AvatarIds::GetRandomAvatarID(""), "0");

    // A new account has none: the default derived from the player's id is both kept and sent, so that the device and
    // the server agree.
    Prefs::SetString(PlayerPrefKeys::PlayFabID, "abc");
    User::UpdateAccountInfo({{}, "Ann", ""});
    EXPECT_EQ(User::AvatarId(), "6");
    ASSERT_FALSE(server->requests.isEmpty());
    EXPECT_EQ(server->requests.last().name, "UpdateAvatarUrl");
    EXPECT_EQ(server->requests.last().body["avatarUrl"].toString(), "6");
}

// The server answers nothing here, so every upload fails.
TEST_F(Identity, AnAvatarThatNeverReachedTheServerIsSentAgainAtTheNextLogin)
{
    // Chosen before the first login: the new account gets it in place of the default.
    User::SetAvatarId("12");
    User::UpdateAvatarURL("12");
    RunFrames(1);
    Prefs::SetString(PlayerPrefKeys::PlayFabID, "abc");
    User::UpdateAccountInfo({{}, "Ann", ""});
    EXPECT_EQ(User::AvatarId(), "12");
    EXPECT_EQ(server->requests.last().name, "UpdateAvatarUrl");
    EXPECT_EQ(server->requests.last().body["avatarUrl"].toString(), "12");

    // Chosen later: the older one on the server does not replace it, until the server holds it.
    User::SetAvatarId("20");
    User::UpdateAvatarURL("20");
    RunFrames(1);
    User::UpdateAccountInfo({{}, "Ann", "12"});
    EXPECT_EQ(User::AvatarId(), "20");
    // Hearing 20 back settles the pending upload, so the 104 after it counts as a newer choice and
    // is taken.
    User::UpdateAccountInfo({{}, "Ann", "20"});
    User::UpdateAccountInfo({{}, "Ann", "104"});
    EXPECT_EQ(User::AvatarId(), "104");

    // Another account signed in on this device keeps its own.
    User::SetAvatarId("30");
    User::UpdateAvatarURL("30");
    RunFrames(1);
    // Only the player id changes. The 30 is still unsent, but it was chosen under abc.
    Prefs::SetString(PlayerPrefKeys::PlayFabID, "xyz");
    User::UpdateAccountInfo({{}, "Bo", "41"});
    EXPECT_EQ(User::AvatarId(), "41");
}

TEST_F(Identity, ForeignTextReachesNeitherFlagNorPicture)
{
    EXPECT_EQ(User::CountryFlag("de"), "🇩🇪");
    EXPECT_EQ(User::CountryFlag("../x"), "");

    bool failed = false;
    // The text stands where an id belongs, and its slash and question mark would change the path
    // of a request, so it has to end in the error callback.
    AvatarIds::GetFacebookProfilePicture({}, {NO_OWNER, [&] { failed = true; }}, "me/friends?");
    RunFrames(3);
    EXPECT_TRUE(failed);
}

TEST_F(Identity, TheContactAddressGoesOnlyWhenItsRemovalSucceeds)
{
    User::ContactEmail = "a@example.com";
    User::ContactEmailIsVerified = true;
    User::RemoveContactEmail();
    RunSeconds(1);
    EXPECT_EQ(User::ContactEmail, "a@example.com");

    server->Answer("RemoveContactEmail", "{}");
    // The update first removes the old address, then waits a second before it adds the new one.
    // The removal has an answer and succeeds; the addition has none and fails, so the address ends
    // up empty.
    User::UpdateContactEmail("a@example.com", {}, {});
    RunSeconds(2);
    EXPECT_EQ(User::ContactEmail, "");
    EXPECT_FALSE(User::ContactEmailIsVerified);
    ASSERT_EQ(server->requests.size(), 3);
    EXPECT_EQ(server->requests[2].name, "AddOrUpdateContactEmail");
    EXPECT_NEAR(server->requests[2].time - server->requests[1].time, 1, 0.06);
}

TEST_F(Identity, ADeletionUnlinksEachKindUntilNoneIsLeft)
{
    server->AnswerFunction("SetDeleteAccountFlag", "");
    server->Answer("Unlink", "{}");
    server->Answer("Unlink", "{}");
    AccountDeletion::Start({});
    RunSeconds(1);

    QStringList kinds;
    for (const auto& request : server->requests.mid(1))
        kinds << request.body["kind"].toString();
    // Two unlinks of android succeed and the third fails, which moves on to the next kind. The
    // other kinds fail at their first try, and the account still counts as deleted. The flag
    // request, the first one sent, was left out above.
    EXPECT_EQ(kinds.join(' '), "android android android ios apple facebook");
    EXPECT_TRUE(User::AccountDeleted());
}

TEST_F(Identity, AnAppleTokenIsRevokedOnlyWithASecretAndInThreeTries)
{
    Settings::Set("server.url", "http://127.0.0.1:1");
    Secrets::Set("APPLE_SIGN_ID_TOKEN", "token");
    AppleSignInHandler::RevokeToken();
    RunSeconds(1);
    EXPECT_EQ(server->requests.size(), 0);

    // Without this nothing was sent. Now each try fails, and after the third it stops.
    AppleSignInHandler::JWT = "secret";
    AppleSignInHandler::RevokeToken();
    RunSeconds(1);
    EXPECT_EQ(server->requests.size(), 3);
}

} // namespace
