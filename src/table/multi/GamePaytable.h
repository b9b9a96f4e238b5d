#pragma once

#include "engine/paytables/Paytable.h"
#include "platform/scene/Component.h"

// The multi-hand table's short paytable: one badge for each winning hand, with its pay at the present bet.
class GamePaytable : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QStringList, names)
    VIEW_STATE(QStringList, pays)
    // Both columns of badges are scaled by this, and moved outwards by `columnShift`, for the window's shape.
    VIEW_STATE(double, columnScale, 1)
    VIEW_STATE(double, columnShift)

public:
    void Init(const Paytable& paytable);
    void UpdateBet(int bet);

private:
    void ShowPaytableModules();

    std::span<const PaytableRow> rows;
};
