#pragma once

#include "engine/paytables/Paytable.h"
#include "platform/scene/Component.h"

// The multi-hand table's short paytable: one badge for each winning hand, with its pay at the present bet.
class GamePaytable : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QStringList, names)
    VIEW_STATE(QStringList, pays)

public:
    void Init(const Paytable& paytable);
    void UpdateBet(int bet);

private:
    std::span<const PaytableRow> rows;
};
