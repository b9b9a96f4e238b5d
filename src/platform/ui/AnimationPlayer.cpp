/*
 * Finds a clip among its child objects by their `name` property and drives it through `running`, a
 * property of the clip. The clip at work and its name are kept together and are set and cleared
 * together. A new clip, hiding and a clip's own end all pass through Stop.
 */
#include "platform/ui/AnimationPlayer.h"

#include "platform/scene/QuickInternals.h"

void AnimationPlayer::Play(const QString& name)
{
    const auto clip =
        std::ranges::find(children(), name, [](const QObject* child) { return child->property("name").toString(); });
    if (clip == children().end()) {
        qWarning("There is no animation clip \"%s\"", qUtf8Printable(name));
        return;
    }
    if (!isVisible())
        return;
    Stop();
    running = *clip;
    current = name;
    // By name, since Qt's animation classes are private.
    connect(running, SIGNAL(finished()), this, SLOT(ClipFinished()));
    running->setProperty("running", true);
}

void AnimationPlayer::PlayFrom(const QString& name, double normalizedTime)
{
    Play(name);
    // Play may have refused the name and left another clip running, which must not be moved.
    if (running && current() == name)
        SeekAnimation(running, normalizedTime);
}

void AnimationPlayer::Stop()
{
    // The clip is disconnected before it is halted, so an interrupted clip never reaches
    // ClipFinished.
    if (const QPointer<QObject> clip = std::exchange(running, nullptr)) {
        clip->disconnect(this);
        clip->setProperty("running", false);
    }
    current = QString();
}

void AnimationPlayer::ClipFinished()
{
    // Stop empties `current`, hence the copy. The signal goes out last, so a clip that a listener
    // starts is not stopped here.
    const QString name = current;
    Stop();
    Q_EMIT finished(name);
}

void AnimationPlayer::PlayInitial()
{
    if (!initial.isEmpty())
        Play(initial);
}

void AnimationPlayer::componentComplete()
{
    QQuickItem::componentComplete();
    PlayInitial();
}

void AnimationPlayer::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged || !isComponentComplete())
        return;
    if (!data.boolValue)
        Stop();
    else if (window())
        PlayInitial();
}
