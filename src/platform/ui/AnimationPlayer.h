#pragma once

#include "platform/scene/ViewState.h"

#include <QPointer>
#include <QQuickItem>

// Plays one of its named clips at a time. A controller says what happens; the view's clips say how it looks.
class AnimationPlayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Played whenever the player is shown.
    VIEW_OPTION(QString, initial)
    // The running clip's name, or empty.
    VIEW_STATE(QString, current)

public:
    using QQuickItem::QQuickItem;

    // Starts the clip from its beginning, in place of the running one. Does nothing while hidden.
    Q_INVOKABLE void Play(const QString& name);
    // The same from part of the way through, 0 to 1.
    Q_INVOKABLE void PlayFrom(const QString& name, double normalizedTime);
    // Leaves everything where the clip had brought it.
    Q_INVOKABLE void Stop();

Q_SIGNALS:
    // The clip ran to its end.
    void finished(const QString& name);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private Q_SLOTS:
    void ClipFinished();

private:
    void PlayInitial();

    QPointer<QObject> running;
};
