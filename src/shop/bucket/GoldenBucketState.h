#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What every view of the bucket shows.
struct GoldenBucketState {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString coinsText MEMBER coinsText CONSTANT)
    Q_PROPERTY(QString shortCoinsText MEMBER shortCoinsText CONSTANT)
    Q_PROPERTY(int coinIcon MEMBER coinIcon CONSTANT)
    Q_PROPERTY(bool full MEMBER full CONSTANT)

public:
    QString coinsText;
    QString shortCoinsText;
    // The fill picture; -1 for none.
    int coinIcon = -1;
    bool full = false;

    static GoldenBucketState Current();
};
