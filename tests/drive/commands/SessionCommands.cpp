/*
 * Drives the player's session: signing in, inviting friends, saving to the cloud, and setting,
 * wiping or checking what the preferences hold. Sign-in does not wait for its answer, which
 * reaches the journey as a note from the callback.
 */
#include "backend/session/PlayFabHandler.h"
#include "backend/session/SessionHooks.h"
#include "drive/Command.h"
#include "drive/Rig.h"
#include "drive/Screen.h"
#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"

namespace {

const Command SIGN_IN("sign-in", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    const Callback<bool> answered(&rig,
                                  [&rig](bool success) { rig.Note("sign-in", success ? "succeeded" : "failed"); });
    if (line.Text(0) == "apple")
        PlayFabHandler::LoginWithApple(answered);
    else
        PlayFabHandler::LoginWithFacebook(answered);
});

const Command INVITE("invite", [](Rig& rig, const Line&) {
    rig.RequireStarted();
    PlayFabHandler::InviteFriends();
});

const Command CLOUD_SAVE("cloud-save", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    PlayFabHandler::SaveDataToCloud(line.Texts().contains("force"));
});

const Command BALANCE("balance", [](Rig&, const Line& line) {
    Prefs::SetString(PlayerPrefKeys::Coins, line.Text(0));
    // Invoked after the write, so that listeners find the new balance.
    SessionHooks::OnPreferencesSettled.Invoke();
});

const Command WIPE_PREFS("wipe-prefs", [](Rig&, const Line&) { Prefs::DeleteAll(); });

const Command PLAYER_ID("player-id", [](Rig&, const Line& line) {
    const QString shown = PlayFabHandler::PlayerIdWithState();
    // The line's word follows the stored id directly: AB12 and "-x" must read AB12-x.
    if (shown != Prefs::GetString(PlayerPrefKeys::PlayFabID) + line.Text(0))
        throw JourneyFailure("the id reads " + shown);
    // The label is checked only where it is shown; with none found the loop passes.
    for (QQuickItem* label : Screen::Find(Word{"playfabIdText"})) {
        if (!Screen::TextsIn(label).startsWith(shown))
            throw JourneyFailure("the settings show " + Screen::TextsIn(label));
    }
});

} // namespace
