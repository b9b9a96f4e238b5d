#pragma once

#include <QList>
#include <QString>

struct StatRow {
    QString headline;
    QString data;
};

// The thirty statistics as the player reads them, in the order of their pictures.
QList<StatRow> StatRows();
