#pragma once

#include "backend/players/PlayFabPlayerData.h"
#include "platform/scene/Popup.h"
#include "progression/avatars/UserAvatar.h"
#include "progression/medals/MedalHolder.h"

// One player's card, the own or another's: avatar, name, country, medals and favourite games.
class ProfilePopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(UserAvatar, userAvatar)
    VIEW_ITEM(MedalHolder, medalHolder)
    VIEW_STATE(bool, isOwn)
    VIEW_STATE(bool, loading)
    VIEW_STATE(QString, playerName)
    // An emoji, or empty.
    VIEW_STATE(QString, flag)
    VIEW_STATE(QString, joinedDaysAgo)
    // Each with its "name" and "picture".
    VIEW_STATE(QVariantList, favoriteGames)

public:
    static inline Event<> OnShow;

    // An empty id is the own player. `avatarPicture` is what the caller already shows of another:
    // `UserAvatar::picture`.
    static void Show(const QString& playerID = {}, const QString& avatarPicture = {});
    Q_INVOKABLE void InternalShow(const QString& playerID, const QString& avatarPicture);
    void Hide();

    Q_INVOKABLE void CloseButtonPressed();
    Q_INVOKABLE void EditAvatarPressed();
    Q_INVOKABLE void EditNamePressed();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBackKey() override { CloseButtonPressed(); }

private:
    void ShowOwnPlayer();
    void RefreshOwnIdentity();
    void LoadOtherPlayer(const QString& playerID, const QString& avatarPicture);
    void ShowOtherPlayer(const QString& playerID, const QString& avatarPicture);
    void DropRequest();

    // Of the latest request only, so that no late reply fills the popup for somebody else.
    std::unique_ptr<PlayFabPlayerData> card;
    RoutineHandle reload;
};
