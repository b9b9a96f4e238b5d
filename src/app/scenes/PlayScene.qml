import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition
import Felmarsh.Backend
import Felmarsh.Wallet
import Felmarsh.Progression
import Felmarsh.Shop
import Felmarsh.Services
import Felmarsh.Shell

// What the lobby and both tables share. These are created and started before the scene's own objects, and lie
// under them: a banner or button here needs a `z`. Popups come to the front by themselves.
GameObject {
    id: scene

    // Where a scene wants the news of a jackpot won elsewhere, or null for the top of the screen.
    property Item newsPlace
    // Where a scene keeps room for the medal banners, best first; without any, they stand in the lower left corner.
    property list<Item> medalPlaces
    // Those of its places that are clear of the popups' buttons too, which the banners keep while a popup is open,
    // before the row along the top edge.
    property list<Item> medalPlacesOverPopups

    // Account
    StatsPopupUIView { unlocks: UnlocksUIView { anchors.fill: parent } }
    EditNameView {}
    DeleteAccountPopupView {}
    EmailCollectionPopupView {}
    EmailSettingsPopupView {}

    // Coins
    UIGiftedCoinsPopupView { objectName: "freeCoinsPopup" }
    UIGiftedCoinsPopupView { objectName: "emailCoinsPopup" }

    // Goals
    UIGoalsPopupView {}

    // Avatars and medals
    ProfilePopupView {}
    AvatarSelectionView {}
    NewUnlocksView {}
    // The banners draw above the curtain's layer, but go with their scene as the curtain comes down over it.
    MedalGainedHolderView { places: scene.medalPlaces; placesOverPopups: Array.from(scene.medalPlacesOverPopups).concat([overPopups, overPopupsCorner]); opacity: 1 - curtain.alpha }
    // Over an open popup, the banners stand in a row along the window's top edge, where the popups have their titles:
    // their panels and buttons begin lower, and their close buttons are in the right corner, which the row leaves free.
    // The row begins right of the balance that a reward's popup counts up in the left corner, which a third banner
    // takes where the row has no room for it.
    Item {
        id: overPopups

        readonly property int across: 2

        // The balance's margin and width, and a gap.
        x: Style.gapLarge + 460 + Style.gap
        // Low enough that a medal's ribbon shows whole below the window's top edge.
        y: Style.gap
        width: scene.width - x - 200
        height: 128
    }
    Item {
        id: overPopupsCorner

        x: Style.gapSmall
        y: overPopups.y
        width: overPopups.x - Style.gap - x
        height: overPopups.height
    }

    // Wheels and stamps
    DailyBonusWheelOverlayView {}
    SpinningWheelOverlayView {}
    UIStampPopupView {}
    UIStampRewardPopupView {}

    // Shop and golden bucket
    UIShopPopupNewView {}
    GoldenBucketMaxedPopupView {}
    GoldenBucketInfoPopupView {}

    // Offers and VIP club
    GrabEventHandler {}
    SpecialSalePopupView {}
    UIPackPopupView {}
    UIMultiSpecialOfferPopupView {}
    UIAdOfferView { objectName: "limitedAdOffer" }
    UIAdOfferView { objectName: "lowOnCoinsAdOffer"; adOfferType: UIAdOffer.LowOnCoinsOffer }
    BonusCoinsAdOfferView {}
    VIPClubScreenView {}
    UIVIPCoinsPopupView {}
    UIVIPWelcomePopupView {}

    // Jackpot
    JackpotWinnerAnnouncementView { place: scene.newsPlace; parent: place || scene }
    JackpotWinnersPopupView {}

    // Privacy and rating
    PrivacyPopupView {}
    UIRateUsPopupView {}

    // Settings and side menu
    SideMenuView {}
    OptionsView {}
    NotificationsOffPopupView {}
    DebugOptionsView {}

    LoaderView { id: curtain }
}
