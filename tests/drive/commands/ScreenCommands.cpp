/*
 * Gives journeys their commands for the screen: some touch, slide and type, others wait for a
 * target or check its place, text or properties, and two print or save what is shown. Each
 * command's function takes the rig and the words of its line, and a check that does not hold
 * throws a JourneyFailure. Gestures aimed at a target wait until it can be reached, while checks
 * such as enabled and apart look once at what is there. Press, slide, drag and release share one
 * finger position, so each carries on from where the last of them left it.
 */
#include "drive/Command.h"
#include "drive/Rig.h"
#include "drive/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Plate.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QQuickWindow>

#include <algorithm>
#include <iostream>

namespace {

// The key that types a character, as a keyboard sends it: for the printable ASCII ones, their upper case.
int KeyOf(char32_t character)
{
    // A newline lies below the printable range, so without this case it would come out as an
    // unknown key.
    if (character == '\n')
        return Qt::Key_Return;
    // Qt numbers these keys by their ASCII codes: 'a' is 97, becomes 65 and so is Key_A, while
    // digits and signs stay as they are.
    if (character >= ' ' && character <= '~')
        return static_cast<int>(QChar::toUpper(character));
    return Qt::Key_unknown;
}

// Where the finger is.
QPointF finger;

// A second word on the line sets how many seconds to wait; without one the rig's usual patience
// holds.
void AwaitShown(Rig& rig, const Line& line, bool shown)
{
    const double seconds = line.Count() > 1 ? line.Seconds(1) : Rig::PATIENCE_SECONDS;
    // With several matches, the first to appear ends a wait for shown, but a wait for gone lasts
    // until none is left.
    if (!rig.RunUntil([&] { return Screen::Find(line.At(0)).isEmpty() != shown; }, seconds))
        throw JourneyFailure(line.At(0).Spelling() + (shown ? " did not appear" : " is still shown"));
}

// The front one of those that match.
QQuickItem* ShownItem(Rig& rig, const Word& target)
{
    // Looks once and does not wait, so a target that may still be on its way needs a see before
    // it.
    rig.RequireStarted();
    const QList<QQuickItem*> found = Screen::Find(target);
    if (found.isEmpty())
        throw JourneyFailure(target.Spelling() + " is not shown");
    return found.last();
}

// The target may be a label inside a control: the search climbs from it to the nearest item that
// has an "interactable" property, and judges that one.
void ExpectEnabled(Rig& rig, const Word& target, bool enabled)
{
    const QQuickItem* control = ShownItem(rig, target);
    while (control && !control->property("interactable").isValid())
        control = control->parentItem();
    if (!control)
        throw JourneyFailure(target.Spelling() + " is no control");
    // Both flags must hold for the control to count as enabled; either one being false makes it
    // disabled.
    if ((control->isEnabled() && control->property("interactable").toBool()) != enabled)
        throw JourneyFailure(target.Spelling() + (enabled ? " is disabled" : " is enabled"));
}

// Moves in 12 steps with a frame after each, so that the scene sees a path and not a jump: a slide
// of 120 goes 10 a frame.
void SlideTo(Rig& rig, QPointF end)
{
    constexpr int STEPS = 12;
    // The loop overwrites finger, so the start is kept aside for the steps to be measured from.
    const QPointF start = finger;
    for (int step = 1; step <= STEPS; ++step) {
        finger = start + (end - start) * step / STEPS;
        Screen::Move(finger, true);
        rig.RunFrames(1);
    }
}

void Press(Rig& rig, const Line& line)
{
    // Remembered for the slide or release that follows, which do not look the target up again.
    finger = Screen::AwaitReachable(rig, line.At(0));
    Screen::Press(finger);
    rig.RunFrames(1);
}

// Lifts the finger wherever the last press or slide left it. The line goes unread, which lets drag
// pass its own.
void Release(Rig& rig, const Line&)
{
    rig.RequireStarted();
    Screen::Release(finger);
    rig.RunFrames(1);
}

const Command TAP("tap", [](Rig& rig, const Line& line) { Screen::Tap(rig, Screen::AwaitReachable(rig, line.At(0))); });

// The two numbers are fractions of the screen: 0.5 and 0.25 on a screen of 800 by 600 tap at 400,
// 150.
const Command TAP_AT("tap-at", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    Screen::Tap(rig, {line.Number(0) * Stage::ScreenSize().width(), line.Number(1) * Stage::ScreenSize().height()});
});

const Command PRESS("press", Press);
const Command RELEASE("release", Release);
// Starts from the shared finger position, so a press belongs before it and a release after it.
const Command SLIDE("slide", [](Rig& rig, const Line& line) { SlideTo(rig, Screen::AwaitReachable(rig, line.At(0))); });

const Command HOVER("hover", [](Rig& rig, const Line& line) {
    Screen::Move(Screen::AwaitReachable(rig, line.At(0)), false);
    rig.RunFrames(1);
});

const Command DRAG("drag", [](Rig& rig, const Line& line) {
    // Press reads just the first word, the target; the second and third are the distance to drag.
    Press(rig, line);
    // The distance is given in layout units and the finger moves in the scene's, the same
    // conversion as in InScene.
    const qreal scale = Stage::PixelScale() / Stage::Window()->effectiveDevicePixelRatio();
    SlideTo(rig, finger + QPointF(line.Number(1), line.Number(2)) * scale);
    // A finger that rests before it lifts flings nothing.
    rig.RunSeconds(0.2);
    Release(rig, line);
});

const Command TYPE("type", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    // Goes by whole code points, so a character that takes two UTF-16 units is sent as one key and
    // not as two halves.
    for (const char32_t character : line.Text(0).toStdU32String())
        Screen::Key(KeyOf(character), QString::fromUcs4(&character, 1));
    rig.RunFrames(1);
});

const Command ERASE("erase", [](Rig& rig, const Line&) {
    rig.RequireStarted();
    const QQuickItem* field = Stage::Window()->activeFocusItem();
    if (!field || !field->inherits("QQuickTextInput"))
        throw JourneyFailure("no text field has the keyboard");
    // Backspace deletes what lies before the cursor, so the cursor has to stand at the end first.
    Screen::Key(Qt::Key_End);
    // The length is read once, before the first key shortens the text.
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
        // Looked up afresh at each try, as the scene may replace the item during the wait.
        const QList<QQuickItem*> found = Screen::Find(line.At(0));
        if (found.isEmpty())
            return false;
        // Kept outside the lambda, so that the failure can tell where the target last lay.
        place = found.last()->mapRectToScene({{}, found.last()->size()});
        // Allows one unit over on every side: in a window 800 wide, anything from -1 to 801 counts
        // as inside.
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

// A glow, or a twinkling star: light laid over what lies around, which fades out well inside its box.
bool IsLight(const QQuickItem* item)
{
    return item->inherits("GlowShape") || item->objectName() == "sparkleStar";
}

// What the item and what it holds draw over on the screen, but for shadows and glows: a raised card's frame or a
// ribbon's tails reach out of the item's own box. What is hidden, or clipped away, draws nothing.
QRectF Extent(const QQuickItem* item)
{
    const QRectF box = item->mapRectToScene(QRectF({}, item->size()));
    const auto* plate = qobject_cast<const Plate*>(item);
    // An item with an empty box draws nothing itself, but its children are still counted below.
    QRectF drawn = box.isEmpty() ? QRectF() : plate ? item->mapRectToScene(plate->Outline()) : box;
    for (const QQuickItem* child : item->childItems()) {
        // Skipping a child skips all that it holds as well.
        if (!child->isVisible() || child->opacity() <= 0 || IsLight(child))
            continue;
        const QRectF theirs = item->clip() ? Extent(child) & box : Extent(child);
        // An empty rectangle that has a position and one side would still stretch the union, so it
        // is left out.
        if (!theirs.isEmpty())
            drawn |= theirs;
    }
    return drawn;
}

QString Spelled(const QRectF& place)
{
    return QString("%1, %2 to %3, %4").arg(place.left()).arg(place.top()).arg(place.right()).arg(place.bottom());
}

// Layout units, as the scene measures them.
qreal InScene(qreal units)
{
    // With a pixel scale of 3 and a device pixel ratio of 2, 100 units become 150.
    return units * Stage::PixelScale() / Stage::Window()->effectiveDevicePixelRatio();
}

// A hundredth of a unit, which the scene's arithmetic may lose.
qreal Slack()
{
    return InScene(0.01);
}

// The target lies beside each of the others now, over none of them; with `by N` at least N layout units from each,
// and with `by Npx` at least N of the window's pixels, which the scene measures in.
const Command APART("apart", [](Rig& rig, const Line& line) {
    qsizetype others = line.Count();
    qreal margin = 0;
    bool inPixels = false;
    // A quoted "by" is a target and not the keyword. In `a b by 8px` there are 4 words, word 2 is
    // the keyword and word 3 the amount; others drops to 2, which leaves b alone to compare.
    if (others > 2 && line.Text(others - 2) == "by" && !line.At(others - 2).quoted) {
        const QString& amount = line.Text(others - 1);
        inPixels = amount.endsWith("px");
        bool valid = false;
        margin = (inPixels ? amount.chopped(2) : amount).toDouble(&valid);
        if (!valid)
            throw JourneyFailure(amount + " is not a number, nor a number of pixels");
        others -= 2;
    }
    const qreal unit = inPixels ? 1 : InScene(1);
    const QRectF place = Extent(ShownItem(rig, line.At(0)));
    // Where a unit is 1.5 in the scene, `by 8` asks for 12 less a slack of 0.015, so a gap of
    // exactly 12 passes. Without a margin this is 0, and edges that merely touch do not intersect.
    const qreal reach = std::max<qreal>(margin * unit - Slack(), 0);
    const QRectF kept = place.adjusted(-reach, -reach, reach, reach);
    for (qsizetype other = 1; other < others; ++other) {
        const QRectF theirs = Extent(ShownItem(rig, line.At(other)));
        if (kept.intersects(theirs)) {
            // The inner pairs measure the gap sideways and up and down; one is negative where the
            // two overlap in that direction. The larger is the real distance, and if neither is
            // above 0 the target lies over the other.
            const qreal gap = std::max(std::max(theirs.left() - place.right(), place.left() - theirs.right()),
                                       std::max(theirs.top() - place.bottom(), place.top() - theirs.bottom()));
            throw JourneyFailure(QString("it lies at %1, %2 %3 at %4")
                                     .arg(Spelled(place))
                                     .arg(gap > 0 ? QString("%1 %2 from").arg(gap / unit).arg(inPixels ? "px" : "units")
                                                  : QString("over"))
                                     .arg(line.At(other).Spelling())
                                     .arg(Spelled(theirs)));
        }
    }
});

// The target reaches past neither side of the other: it lies between their left and right edges.
const Command WITHIN_SIDES("within-sides", [](Rig& rig, const Line& line) {
    const QRectF place = Extent(ShownItem(rig, line.At(0)));
    const QRectF theirs = Extent(ShownItem(rig, line.At(1)));
    if (place.left() < theirs.left() - Slack() || place.right() > theirs.right() + Slack())
        throw JourneyFailure(QString("it lies at %1, past a side of %2 at %3")
                                 .arg(Spelled(place))
                                 .arg(line.At(1).Spelling())
                                 .arg(Spelled(theirs)));
});

// Looks once, where gone would wait for the target to leave.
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
    // QQmlProperty also takes dotted names, such as font.pixelSize.
    const QVariant value = QQmlProperty::read(ShownItem(rig, line.At(0)), line.Text(1));
    if (!value.isValid())
        throw JourneyFailure("there is no such property");
    const QString spelled = Screen::Spell(value);
    // A pattern has to fit the value's spelling; any other word has to equal it.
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
    // The words `Shop Open 3 4` evaluate Open(3,4) with the component found for Shop as its scope.
    QQmlExpression call(Stage::Engine()->rootContext(), component, line.Text(1) + '(' + arguments.join(',') + ')');
    call.evaluate();
    // A script error is not thrown but kept in the expression, so it has to be asked for.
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
    // Saving makes no folders, so the path has to exist first.
    QDir().mkpath(QFileInfo(line.Text(0)).path());
    if (!Screen::Picture().save(line.Text(0)))
        throw JourneyFailure("cannot write " + line.Text(0));
});

} // namespace
