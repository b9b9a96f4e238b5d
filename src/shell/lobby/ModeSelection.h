/*
 * Declares the lobby as the rest of the game sees it. Code elsewhere reaches it through the
 * OpenLobby overrides, the view through the invokable methods, and both end in the same private
 * helpers. The static members carry the lobby's state to tiles, the recent games drawer and the
 * login popups without a pointer to it.
 */
#pragma once

#include "shell/lobby/GameCatalogue.h"
#include "shop/offers/OfferButtons.h"
#include "wallet/OpenScene.h"

// A declaration is enough here, as LoadTable is only declared with it; the source file needs the
// full type.
class Paytable;

// The lobby, and the one place from which a game starts.
class ModeSelection : public OpenLobby {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList gameKeys READ GameKeys CONSTANT)
    // The Flickable that holds the tiles.
    VIEW_ITEM(QQuickItem, moduleScroll)
    VIEW_ITEM(SpecialOfferButton, specialOfferButton)
    VIEW_ITEM(SpecialSaleButton, specialSaleButton)
    VIEW_STATE(QString, cashText)
    VIEW_STATE(bool, singleTabShown, true)
    VIEW_STATE(bool, contentBlocked)
    // Whether a popup lies over the lobby.
    VIEW_STATE(bool, covered)

public:
    // Searches anew on each call, so no pointer to a lobby of an earlier scene is kept.
    static ModeSelection* instance() { return Find<ModeSelection>(); }

    // The interstitial that greets a player who returns from a table is on the screen.
    static inline bool showingAd = false;
    // Written by ShowTab just before OnModeChanged is raised; it selects the recent games list for
    // the open tab.
    static inline bool singleModeIsActive = false;
    // A tab was shown.
    static inline Event<> OnModeChanged;

    QStringList GameKeys() const { return GameCatalogue::Keys(); }

    Q_INVOKABLE void StartGame(const QString& modeID) override;
    void UpdateCash() override;
    void OpenShop() override;
    void GetSubscriptionCoins() override;
    // A plain flag, not a count: a single hide undoes any number of shows.
    void ShowContentBlocker() override { contentBlocked = true; }
    void HideContentBlocker() override { contentBlocked = false; }
    void HideButtonMultiMenuPressed() override;

    void OpenTwURL();
    void OpenMoreGames();

    Q_INVOKABLE void SingleModeButtonPressed() { TabPressed(true); }
    Q_INVOKABLE void MultiModeButtonPressed() { TabPressed(false); }
    Q_INVOKABLE void BuyCoinsPressed();
    Q_INVOKABLE void GetFreeCoinsPressed() { ShopButtonPressed(); }
    Q_INVOKABLE void CollectCoinsPressed() { ShopButtonPressed(); }
    Q_INVOKABLE void VIPClubPressed();
    Q_INVOKABLE void SeeWinnersPressed();
    Q_INVOKABLE void OptionsPressed();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

private:
    void ShopButtonPressed();
    void TabPressed(bool single);
    void ShowTab(bool single);
    void SaveScrollPosition();
    void RestoreScrollPosition();
    void ShowInterstitial();
    void CheckVIPCoins();
    Routine LoadTable(Paytable paytable, int multiHands);
    Routine OpenPromotion();
    Routine Every(double seconds, Action action);

    // Runs from an accepted start until the scene loads; meanwhile StartGame ignores presses.
    RoutineHandle starting;
};
