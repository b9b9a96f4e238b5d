/*
 * Shows a player's profile: name, avatar, flag, age of the account, medals and favorite games. An
 * empty player ID means the own profile, which is filled at once from local accessors. For another
 * ID the data is requested into card, and the view counts as loading until it arrives. The pending
 * request belongs to the current showing, and is dropped when another one starts or the popup is
 * disabled.
 */
#include "progression/medals/ProfilePopup.h"

#include "backend/account/EditName.h"
#include "backend/identity/AvatarIds.h"
#include "backend/identity/PlayFabUserData.h"
#include "backend/statistics/StatsAccessor.h"
#include "engine/modes/GameMode.h"
#include "platform/audio/Audio.h"
#include "progression/avatars/AvatarSelection.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace {

constexpr double RELOAD_SECONDS = 3;

QString JoinedText(TimeSpan sinceCreated, QString (*format)(double))
{
    // Only whole days count: 2.7 days are shown as 2, and anything under 1 as today.
    const double days = std::floor(sinceCreated.TotalDays());
    return days >= 1 ? "Joined " + format(days) + " days ago" : "Joined today";
}

// A name that is no game's gets no panel.
QVariantList FavoritePanels(const QStringList& names)
{
    QVariantList panels;
    for (const QString& name : names) {
        for (int index = 0; index < GameMode::ModesCount; ++index) {
            if (const auto mode = static_cast<GameModeType>(index); GameMode::GetModeName(mode) == name) {
                panels.append(QVariantMap{{"name", GameMode::GetUpperCaseModeName(mode)},
                                          {"picture", "lobby/tiles/" + GameMode::GetPaytable(mode)}});
            }
        }
    }
    return panels;
}

} // namespace

void ProfilePopup::Show(const QString& playerID, const QString& avatarPicture)
{
    Require<ProfilePopup>()->InternalShow(playerID, avatarPicture);
}

void ProfilePopup::InternalShow(const QString& playerID, const QString& avatarPicture)
{
    OnShow.Invoke();
    // The popup may already be open with another player, in which case OnDisable has not run.
    // Without this, the earlier player's reload could still fire and replace the profile shown
    // now.
    DropRequest();
    isOwn = playerID.isEmpty();
    loading = !isOwn;
    SetActive(true);
    if (isOwn)
        ShowOwnPlayer();
    else
        LoadOtherPlayer(playerID, avatarPicture);
}

void ProfilePopup::Hide()
{
    // While the on-screen keyboard is visible the popup stays open, so a press on the close button
    // then only makes its sound.
    if (!QGuiApplication::inputMethod()->isVisible())
        SetActive(false);
}

void ProfilePopup::CloseButtonPressed()
{
    Audio::PlayClick();
    Hide();
}

void ProfilePopup::EditAvatarPressed()
{
    Audio::PlayClick();
    AvatarSelection::Show();
}

void ProfilePopup::EditNamePressed()
{
    Require<EditName>()->ShowForProfile();
}

void ProfilePopup::OnEnable()
{
    PlayFabUserData::OnDisplayNameChanged.AddListener(this, &ProfilePopup::RefreshOwnIdentity);
    AvatarSelection::OnAvatarChanged.AddListener(this, &ProfilePopup::RefreshOwnIdentity);
}

void ProfilePopup::OnDisable()
{
    PlayFabUserData::OnDisplayNameChanged.RemoveListeners(this);
    AvatarSelection::OnAvatarChanged.RemoveListeners(this);
    DropRequest();
}

void ProfilePopup::ShowOwnPlayer()
{
    using Stats = StatsAccessor;
    RefreshOwnIdentity();
    flag = PlayFabUserData::CountryFlag();
    joinedDaysAgo = JoinedText(PlayFabUserData::TimespanSinceCreated(), Format::Double);
    // The counters are plain integers, so a swapped pair would compile unnoticed. Their order must
    // match the parameters of SetupMedals.
    medalHolder->SetupMedals(false, Stats::GamesPlayed(), Stats::MegaJackpotsWon(),
                             static_cast<int>(Stats::TournamentHighestRank()), Stats::TournamentTop100Reached(),
                             Stats::GoalsCompleted());
    favoriteGames = FavoritePanels(FavoriteGameModeParser::GetTop3GameModes(FavoriteGameModeParser::ModesPlayedList()));
}

void ProfilePopup::RefreshOwnIdentity()
{
    // The events tell of the own player's changes, and can come while someone else's profile is
    // shown, which must keep its name and avatar.
    if (!isOwn)
        return;
    userAvatar->SetAvatar(PlayFabUserData::AvatarId());
    playerName = PlayFabUserData::ShownName();
}

void ProfilePopup::LoadOtherPlayer(const QString& playerID, const QString& avatarPicture)
{
    // The ID and the picture are captured by value, since the references passed in may be gone
    // when the reply or the timer comes.
    const auto loaded = [=, this] { ShowOtherPlayer(playerID, avatarPicture); };
    const auto failed = [=, this] {
        // Tries again 3 seconds after each failure, with no limit, until the data arrives or
        // DropRequest stops the timer. A retry replaces card, so it is left to the timer and not
        // done inside the callback of the request that failed.
        reload = CallAfter(RELOAD_SECONDS, [=, this] { LoadOtherPlayer(playerID, avatarPicture); });
    };
    card = std::make_unique<PlayFabPlayerData>();
    card->GetPlayerData(playerID, {this, loaded}, {this, failed});
}

void ProfilePopup::ShowOtherPlayer(const QString& playerID, const QString& avatarPicture)
{
    const BasePlayerData& data = card->baseData;
    // A picture handed in by the caller wins over the loaded avatar. Without either, one is picked
    // from the player's ID.
    if (!avatarPicture.isEmpty())
        userAvatar->SetPicture(avatarPicture);
    else
        userAvatar->SetAvatar(data.avatarID.isEmpty() ? AvatarIds::GetRandomAvatarID(playerID) : data.avatarID);
    playerName = card->ShownName();
    flag = PlayFabUserData::CountryFlag(data.countryCode);
    joinedDaysAgo = JoinedText(card->TimespanSinceCreated(), Format::N0);
    // Passing true keeps SetupMedals from writing this player's top 100 finish into the own
    // statistics, and leaves out the progress bars.
    medalHolder->SetupMedals(true, data.gamesPlayed, data.megaJackpotsWon, data.tournamentHighestRank,
                             data.tournamentTop100Reached, data.goalsCompleted);
    favoriteGames = FavoritePanels(card->FavoriteGameModes());
    // Cleared last, when every field already holds the new player's data.
    loading = false;
}

void ProfilePopup::DropRequest()
{
    reload.Stop();
    card.reset();
}
