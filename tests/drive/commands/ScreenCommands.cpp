#include "drive/Command.h"
#include "drive/Rig.h"
#include "drive/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Stage.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QQuickWindow>

#include <iostream>

namespace {

// The key that types a character, as a keyboard sends it: for the printable ASCII ones, their upper case.
int KeyOf(char32_t character)
{
    if (character == '\n')
        return Qt::Key_Return;
    if (character >= ' ' && character <= '~')
        return static_cast<int>(QChar::toUpper(character));
    return Qt::Key_unknown;
}

// Where the finger is.
QPointF finger;

void AwaitShown(Rig& rig, const Line& line, bool shown)
{
    const double seconds = line.Count() > 1 ? line.Seconds(1) : Rig::PATIENCE_SECONDS;
    if (!rig.RunUntil([&] { return Screen::Find(line.At(0)).isEmpty() != shown; }, seconds))
        throw JourneyFailure(line.At(0).Spelling() + (shown ? " did not appear" : " is still shown"));
}

// The front one of those that match.
QQuickItem* ShownItem(Rig& rig, const Word& target)
{
    rig.RequireStarted();
    const QList<QQuickItem*> found = Screen::Find(target);
    if (found.isEmpty())
        throw JourneyFailure(target.Spelling() + " is not shown");
    return found.last();
}

void ExpectEnabled(Rig& rig, const Word& target, bool enabled)
{
    const QQuickItem* control = ShownItem(rig, target);
    while (control && !control->property("interactable").isValid())
        control = control->parentItem();
    if (!control)
        throw JourneyFailure(target.Spelling() + " is no control");
    if ((control->isEnabled() && control->property("interactable").toBool()) != enabled)
        throw JourneyFailure(target.Spelling() + (enabled ? " is disabled" : " is enabled"));
}

void SlideTo(Rig& rig, QPointF end)
{
    constexpr int STEPS = 12;
    const QPointF start = finger;
    for (int step = 1; step <= STEPS; ++step) {
        finger = start + (end - start) * step / STEPS;
        Screen::Move(finger, true);
        rig.RunFrames(1);
    }
}

void Press(Rig& rig, const Line& line)
{
    finger = Screen::AwaitReachable(rig, line.At(0));
    Screen::Press(finger);
    rig.RunFrames(1);
}

void Release(Rig& rig, const Line&)
{
    rig.RequireStarted();
    Screen::Release(finger);
    rig.RunFrames(1);
}

const Command TAP("tap", [](Rig& rig, const Line& line) { Screen::Tap(rig, Screen::AwaitReachable(rig, line.At(0))); });

const Command TAP_AT("tap-at", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    Screen::Tap(rig, {line.Number(0) * Stage::ScreenSize().width(), line.Number(1) * Stage::ScreenSize().height()});
});

const Command PRESS("press", Press);
const Command RELEASE("release", Release);
const Command SLIDE("slide", [](Rig& rig, const Line& line) { SlideTo(rig, Screen::AwaitReachable(rig, line.At(0))); });

const Command HOVER("hover", [](Rig& rig, const Line& line) {
    Screen::Move(Screen::AwaitReachable(rig, line.At(0)), false);
    rig.RunFrames(1);
});

const Command DRAG("drag", [](Rig& rig, const Line& line) {
    Press(rig, line);
    const qreal scale = Stage::PixelScale() / Stage::Window()->effectiveDevicePixelRatio();
    SlideTo(rig, finger + QPointF(line.Number(1), line.Number(2)) * scale);
    // A finger that rests before it lifts flings nothing.
    rig.RunSeconds(0.2);
    Release(rig, line);
});

const Command TYPE("type", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    for (const char32_t character : line.Text(0).toStdU32String())
        Screen::Key(KeyOf(character), QString::fromUcs4(&character, 1));
    rig.RunFrames(1);
});

const Command ERASE("erase", [](Rig& rig, const Line&) {
    rig.RequireStarted();
    const QQuickItem* field = Stage::Window()->activeFocusItem();
    if (!field || !field->inherits("QQuickTextInput"))
        throw JourneyFailure("no text field has the keyboard");
    Screen::Key(Qt::Key_End);
    for (qsizetype left = field->property("text").toString().size(); left > 0; --left)
        Screen::Key(Qt::Key_Backspace);
    rig.RunFrames(1);
});

const Command BACK("back", [](Rig& rig, const Line&) {
    rig.RequireStarted();
    Screen::Key(Qt::Key_Escape);
    rig.RunFrames(1);
});

const Command SEE("see", [](Rig& rig, const Line& line) { AwaitShown(rig, line, true); });
const Command GONE("gone", [](Rig& rig, const Line& line) { AwaitShown(rig, line, false); });

// Within 30 s the target lies wholly inside the window, where nothing has scrolled it to.
const Command IN_VIEW("in-view", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    QRectF place;
    const auto inside = [&] {
        const QList<QQuickItem*> found = Screen::Find(line.At(0));
        if (found.isEmpty())
            return false;
        place = found.last()->mapRectToScene({{}, found.last()->size()});
        return QRectF({}, Stage::ScreenSize()).adjusted(-1, -1, 1, 1).contains(place);
    };
    if (!rig.RunUntil(inside))
        throw JourneyFailure(QString("it lies at %1, %2 to %3, %4 of a window %5 by %6")
                                 .arg(place.left())
                                 .arg(place.top())
                                 .arg(place.right())
                                 .arg(place.bottom())
                                 .arg(Stage::ScreenSize().width())
                                 .arg(Stage::ScreenSize().height()));
});

// What the item and its children draw over on the screen, as far as their boxes tell: a raised card or a title's
// ribbon reaches out of the item's own box.
QRectF Extent(QQuickItem* item)
{
    return item->mapRectToScene(QRectF({}, item->size()).united(item->childrenRect()));
}

// The target lies beside each of the others now, over none of them.
const Command APART("apart", [](Rig& rig, const Line& line) {
    const QRectF place = Extent(ShownItem(rig, line.At(0)));
    for (qsizetype other = 1; other < line.Count(); ++other) {
        const QRectF theirs = Extent(ShownItem(rig, line.At(other)));
        if (place.intersects(theirs))
            throw JourneyFailure(QString("it lies at %1, %2 to %3, %4, over %5 at %6, %7 to %8, %9")
                                     .arg(place.left())
                                     .arg(place.top())
                                     .arg(place.right())
                                     .arg(place.bottom())
                                     .arg(line.At(other).Spelling())
                                     .arg(theirs.left())
                                     .arg(theirs.top())
                                     .arg(theirs.right())
                                     .arg(theirs.bottom()));
    }
});

const Command UNSEEN("unseen", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    if (!Screen::Find(line.At(0)).isEmpty())
        throw JourneyFailure(line.At(0).Spelling() + " is shown");
});

const Command READS("reads", [](Rig& rig, const Line& line) {
    Screen::AwaitReads(rig, line.At(0), line.At(1), Rig::PATIENCE_SECONDS);
});

const Command ENABLED("enabled", [](Rig& rig, const Line& line) { ExpectEnabled(rig, line.At(0), true); });
const Command DISABLED("disabled", [](Rig& rig, const Line& line) { ExpectEnabled(rig, line.At(0), false); });

const Command PROPERTY("property", [](Rig& rig, const Line& line) {
    const QVariant value = QQmlProperty::read(ShownItem(rig, line.At(0)), line.Text(1));
    if (!value.isValid())
        throw JourneyFailure("there is no such property");
    const QString spelled = Screen::Spell(value);
    if (line.At(2).pattern ? !line.At(2).Fits(spelled) : spelled != line.Text(2))
        throw JourneyFailure("it is \"" + spelled + '"');
});

const Command SCENE("scene", [](Rig& rig, const Line& line) {
    if (!rig.RunUntil([&] { return Stage::SceneName() == line.Text(0); }))
        throw JourneyFailure("it did not open");
});

const Command CALL("call", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    Component* component = FindComponent(line.Text(0));
    if (!component)
        throw JourneyFailure("the scene has no " + line.Text(0));
    QStringList arguments;
    for (qsizetype i = 2; i < line.Count(); ++i)
        arguments.append(line.At(i).Spelling());
    QQmlExpression call(Stage::Engine()->rootContext(), component, line.Text(1) + '(' + arguments.join(',') + ')');
    call.evaluate();
    if (call.hasError())
        throw JourneyFailure(call.error().description());
    rig.RunFrames(1);
});

const Command SCREEN("screen", [](Rig& rig, const Line&) {
    rig.RequireStarted();
    std::cout << Screen::Describe().toStdString() << std::endl;
});

const Command SHOT("shot", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    QDir().mkpath(QFileInfo(line.Text(0)).path());
    if (!Screen::Picture().save(line.Text(0)))
        throw JourneyFailure("cannot write " + line.Text(0));
});

} // namespace
