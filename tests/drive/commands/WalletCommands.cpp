/*
 * Registers the journey commands that hand out coins, show the popup for gifted coins, note what
 * the reward popup does, and keep a ledger. Each needs a started rig. `watch-rewards` must run
 * before the reward it is to note, since its listeners hear nothing from before they were
 * attached.
 */
#include "drive/Command.h"
#include "drive/Ledger.h"
#include "drive/Rig.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/GlobalShopHandler.h"
#include "wallet/rewards/UIGiftedCoinsPopup.h"

namespace {

const Command GRANT("grant", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    CoinHandler::AddCoins(line.Number(0));
    GlobalShopHandler::ShowPurchaseSuccess(line.Number(0), true, 0, false, false, line.Texts(1).contains("sale"));
});

const Command GIFTED("gifted", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    const bool email = line.Texts(1).contains("email");
    UIGiftedCoinsPopup* popup = email ? UIGiftedCoinsPopup::EmailBonus() : UIGiftedCoinsPopup::FreeCoins();
    if (!popup)
        throw JourneyFailure("the scene has no popup for gifted coins");
    popup->Show(static_cast<qint64>(line.Number(0)), {}, email);
});

const Command WATCH_REWARDS("watch-rewards", [](Rig& rig, const Line&) {
    rig.RequireStarted();
    auto* popup = Require<UIGotCoinsPopup>();
    QObject::connect(popup, &UIGotCoinsPopup::balanceTextTopChanged, &rig,
                     [&rig, popup] { rig.Note("reward", popup->balanceTextTop); });
    UIGotCoinsPopup::OnClosed.AddListener(&rig, [&rig] { rig.Note("reward", "closed"); });
    UIGotCoinsPopup::OnStampAnimationDue.AddListener(&rig, [&rig] { rig.Note("reward", "stamp"); });
});

// One account for the journey, kept from the first `ledger` on.
const Command LEDGER("ledger", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    // The cast is unchecked: a direct child of the rig named "ledger" must be a Ledger. The name
    // and parent set below let the next `ledger` find this one again, and make the rig its owner.
    auto* ledger = static_cast<Ledger*>(rig.findChild<QObject*>("ledger", Qt::FindDirectChildrenOnly));
    if (!ledger) {
        ledger = new Ledger(rig);
        ledger->setObjectName("ledger");
        ledger->setParent(&rig);
    }
    if (line.Texts(0).contains("audit"))
        ledger->Audit();
});

} // namespace
