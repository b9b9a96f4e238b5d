/*
 * Finds items in the game's window by what is drawn, judges whether a press would get to them, and
 * sends the mouse and key events. Searches go through Shown and Walk, which list items from back
 * to front, so the last match is the front one. Reach scrolls an item into view and then asks
 * TouchedAt which item would take a press at its centre. AwaitReachable repeats this frame by
 * frame through the Rig until the place is at rest, and hands back a point for Tap or Press.
 * Nothing is kept between calls but the search expression, so items must be looked up anew after
 * frames have run.
 */
#include "drive/Screen.h"

#include "drive/Rig.h"
#include "platform/scene/Component.h"
#include "platform/scene/Popup.h"
#include "platform/scene/QuickInternals.h"
#include "platform/scene/Stage.h"

#include <QJSValue>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSequentialIterable>

#include <qpa/qwindowsysteminterface.h>

namespace {

constexpr qreal LEAST_OPACITY = 0.02;

QList<QQuickItem*> InDrawingOrder(const QQuickItem* parent)
{
    QList<QQuickItem*> children = parent->childItems();
    // The sort must be stable: siblings of equal z are drawn in child order, and both the front
    // match and the touched item depend on that order.
    if (children.size() > 1 && !std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

QRectF WindowRect(const QQuickItem* item)
{
    return item->mapRectToScene({{}, item->size()});
}

// Has a size, and none on the window: turned edge-on, as a tile that flips over is.
bool EdgeOn(const QQuickItem* item)
{
    // An item without a size is often a mere holder. It must not count as edge-on, or Walk would
    // skip the children that it shows.
    if (item->width() <= 0 || item->height() <= 0)
        return false;
    const QRectF place = WindowRect(item);
    return qFuzzyIsNull(place.width()) || qFuzzyIsNull(place.height());
}

// Visits what is shown, in drawing order.
template <class Visit>
void Walk(QQuickItem* item, qreal opacityAbove, const Visit& visit)
{
    const qreal opacity = opacityAbove * item->opacity();
    // Leaving here drops the whole subtree, so a child is never visited under a hidden parent.
    if (!item->isVisible() || opacity < LEAST_OPACITY || item->scale() == 0 || EdgeOn(item))
        return;
    visit(item);
    for (const QList<QQuickItem*> children = InDrawingOrder(item); QQuickItem * child : children)
        Walk(child, opacity, visit);
}

template <class Test>
QList<QQuickItem*> Shown(QQuickItem* within, const Test& test)
{
    QList<QQuickItem*> found;
    // The opacity starts at 1 even for a search within an item, so what lies above that item is
    // not counted.
    Walk(within ? within : Stage::Window()->contentItem(), 1, [&](QQuickItem* item) {
        if (test(item))
            found.append(item);
    });
    return found;
}

bool IsScroller(const QQuickItem* item)
{
    return item->inherits("QQuickFlickable");
}

bool TakesTouches(const QQuickItem* item)
{
    // Qt's Text asks for the mouse because of links, and passes on what hits none.
    return item->isEnabled() && item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText");
}

bool IsDisabled(const QQuickItem* item)
{
    // An item without the property yields an invalid variant, which does not equal false, so for
    // it isEnabled alone decides.
    return !item->isEnabled() || item->property("interactable") == QVariant(false);
}

bool IsControl(const QQuickItem* item)
{
    return item->property("interactable").isValid() || item->inherits("QQuickTextInput");
}

// The item that a press there would go to. An item at opacity 0 still takes presses.
QQuickItem* TouchedAt(QQuickItem* item, QPointF place)
{
    // Children may reach beyond their parent, so being outside ends the search only where the
    // parent clips.
    const bool inside = item->contains(item->mapFromScene(place));
    if (!item->isVisible() || !item->isEnabled() || item->scale() == 0 || (item->clip() && !inside))
        return nullptr;
    const QList<QQuickItem*> children = InDrawingOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Children with a negative z are drawn behind their parent, so the parent takes the press
        // before them. They come last in this reversed order, which is why the loop can stop.
        if ((*child)->z() < 0 && inside && TakesTouches(item))
            break;
        if (QQuickItem* touched = TouchedAt(*child, place))
            return touched;
    }
    return inside && TakesTouches(item) ? item : nullptr;
}

// Keeps within the scroller's bounds as a finger's flick would, margins included, so that what it brings into view
// is laid out as a player sees it.
void ScrollAlong(QQuickItem* scroller, qreal offset, const char* position, const char* origin, qreal slack,
                 const char* startMargin, const char* endMargin)
{
    // The origin need not be 0, as a list can move it. With origin 0, margins 10 and 20, content
    // 500 and view 300, slack grows from 200 to 230 and the position may run from -10 to 220.
    // Content that fits leaves no slack and is not moved.
    const qreal least = scroller->property(origin).toReal() - scroller->property(startMargin).toReal();
    slack += scroller->property(startMargin).toReal() + scroller->property(endMargin).toReal();
    if (slack > 0)
        scroller->setProperty(position,
                              std::clamp(scroller->property(position).toReal() + offset, least, least + slack));
}

void ScrollIntoView(const QQuickItem* item)
{
    // Scrollers can be nested, so each one above the item is adjusted, the innermost first. The
    // layouts run after each, so that the next measures the item where it has come to lie.
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (!IsScroller(above))
            continue;
        const QRectF view({}, above->size());
        const QRectF place = item->mapRectToItem(above, {{}, item->size()});
        // One pixel of overhang is tolerated. An item larger than the view can never fit, so it is
        // centred as far as the bounds allow.
        if (view.contains(place.center()) && view.adjusted(-1, -1, 1, 1).contains(place))
            continue;
        const QPointF offset = place.center() - view.center();
        ScrollAlong(above, offset.x(), "contentX", "originX", above->property("contentWidth").toReal() - view.width(),
                    "leftMargin", "rightMargin");
        ScrollAlong(above, offset.y(), "contentY", "originY", above->property("contentHeight").toReal() - view.height(),
                    "topMargin", "bottomMargin");
        RunLayouts(Stage::Window());
    }
}

// A list makes only the rows near its view, so a row further on must be paged to before it can be found.
void PageLists(const Word& target)
{
    const auto isList = [](const QQuickItem* item) { return item->inherits("QQuickItemView"); };
    for (QQuickItem* list : Shown(Popup::Front(), isList)) {
        const bool across = list->property("contentWidth").toReal() > list->width();
        const char* position = across ? "contentX" : "contentY";
        // Kept so that a list without the target goes back to where it stood. Where the target
        // turns up, the list stays paged to it.
        const QVariant before = list->property(position);
        for (int row = 0; row < list->property("count").toInt(); ++row) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4 /* Contain */));
            RunLayouts(Stage::Window());
            if (!Screen::Find(target).isEmpty())
                return;
        }
        list->setProperty(position, before);
    }
}

// Whether a press that goes to `touched` is a press on `item`: on it, a part of it, or the control that it labels.
bool Belongs(const QQuickItem* touched, const QQuickItem* item)
{
    // Both directions count: a press on a button's label belongs to the button, and a press that
    // the button takes belongs to its label.
    if (touched == item || item->isAncestorOf(touched) || touched->isAncestorOf(item))
        return true;
    // A control laid over or under the item as its sibling. A popup or a blocker that covers it is none.
    return IsControl(touched) && touched->parentItem()->isAncestorOf(item) && touched->parentItem() != Stage::Scene();
}

void SendMouse(QEvent::Type type, QPointF place, Qt::MouseButtons held)
{
    QQuickWindow* window = Stage::Window();
    // The stamp comes from the game loop, so what is worked out from the time between events
    // follows the game and not the speed of the machine.
    const auto milliseconds = static_cast<ulong>(GameLoop::UnscaledTime() * 1000);
    // Delivered synchronously, so the window has handled the event by the time this returns.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, milliseconds, place * window->devicePixelRatio(), window->mapToGlobal(place), held,
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type);
}

} // namespace

QList<QQuickItem*> Screen::Find(const Word& target, QQuickItem* within)
{
    if (target.quoted) {
        return Shown(within, [&](const QQuickItem* item) {
            const std::optional<QString> text = TextOf(item);
            return text && target.Fits(*text);
        });
    }

    // A step is a name, an optional index and the rest of the path: "Row[2]/Button" gives Row, 2
    // and Button.
    static const QRegularExpression STEP(R"(^([^/\[]+)(?:\[(\d+)\])?(?:/(.+))?$)");
    const QRegularExpressionMatch step = STEP.match(target.text);
    const QString name = step.captured(1);
    // A name fits an object name or, for a Component, its class or any class that it inherits
    // from.
    QList<QQuickItem*> found = Shown(within, [&](const QQuickItem* item) {
        return item->objectName() == name || (qobject_cast<const Component*>(item) && item->inherits(qPrintable(name)));
    });
    // Counts from 0 in drawing order, so [2] takes the third match. An index past the end leaves
    // an empty list, not a failure.
    if (step.hasCaptured(2))
        found = found.mid(step.captured(2).toInt(), 1);
    if (!step.hasCaptured(3))
        return found;
    QList<QQuickItem*> inside;
    // Each match is searched separately, so an index further on counts within its own parent:
    // "Row/Button[0]" gives the first button of every row. An item inside two nested matches is
    // listed twice.
    for (QQuickItem* item : found)
        inside += Find({step.captured(3)}, item);
    return inside;
}

QList<QQuickItem*> Screen::Controls(QQuickItem* within)
{
    return Shown(within, [](const QQuickItem* item) { return IsControl(item) && !IsDisabled(item); });
}

std::optional<QString> Screen::TextOf(const QQuickItem* item)
{
    const QVariant text = item->property(item->inherits("QQuickTextInput") ? "text" : "plainText");
    return text.isValid() ? std::optional(text.toString().simplified()) : std::nullopt;
}

QString Screen::TextsIn(QQuickItem* item)
{
    QStringList texts;
    // TextOf serves as the test: an optional that holds an empty text still passes, and the final
    // simplified removes the blanks that such texts leave.
    for (const QQuickItem* text : Shown(item, TextOf))
        texts.append(*TextOf(text));
    // A label may draw itself twice, for a shadow.
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts.join(' ').simplified();
}

void Screen::AwaitReads(Rig& rig, const Word& target, const Word& texts, double seconds)
{
    const auto reads = [&](QQuickItem* item) { return texts.Fits(TextsIn(item)); };
    // One fitting match is enough. The condition is asked before any frame runs, so zero seconds
    // checks just the present state.
    if (rig.RunUntil([&] { return std::ranges::any_of(Find(target), reads); }, seconds))
        return;
    const QList<QQuickItem*> found = Find(target);
    if (found.isEmpty())
        throw JourneyFailure(target.Spelling() + " is not shown");
    throw JourneyFailure("it reads \"" + TextsIn(found.last()) + '"');
}

QString Screen::Spell(const QVariant& value)
{
    // Prints six significant digits, which hides rounding noise: 0.1 + 0.2 is spelled 0.3.
    const auto number = [](qreal figure) { return QString::number(figure); };
    switch (value.typeId()) {
    case QMetaType::QPointF:
    case QMetaType::QPoint:
        return number(value.toPointF().x()) + ',' + number(value.toPointF().y());
    case QMetaType::QSizeF:
    case QMetaType::QSize:
        return number(value.toSizeF().width()) + 'x' + number(value.toSizeF().height());
    case QMetaType::QRectF:
    case QMetaType::QRect:
        return Spell(value.toRectF().topLeft()) + ' ' + Spell(value.toRectF().size());
    default:
        break;
    }
    // A value from QML may come wrapped in a QJSValue, and must be unwrapped before its real type
    // can be told.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return Spell(value.value<QJSValue>().toVariant());
    // Texts and byte arrays are kept out, so that they are spelled whole and not item by item.
    if (value.canConvert<QVariantList>() && value.typeId() != QMetaType::QString &&
        value.typeId() != QMetaType::QByteArray) {
        QStringList items;
        for (const QVariant& item : value.value<QSequentialIterable>())
            items.append(Spell(item));
        return items.join(", ");
    }
    return value.toString();
}

QString Screen::NameOf(const QQuickItem* item)
{
    QStringList names;
    // Unnamed ancestors are passed over without using up one of the three names, so even an
    // unnamed item is described by the named ones around it.
    for (; item && names.size() < 3; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            names.prepend(item->objectName());
    }
    return names.isEmpty() ? "an unnamed item" : names.join('/');
}

std::optional<QPointF> Screen::Reach(QQuickItem* item, QString* whyNot)
{
    const auto refuse = [whyNot](const QString& why) {
        if (whyNot)
            *whyNot = why;
        return std::nullopt;
    };
    // Scrolling runs layouts, and a list may destroy a row that leaves its view, so the item must
    // be checked before it is used again.
    const QPointer<QQuickItem> alive = item;
    ScrollIntoView(item);
    if (!alive)
        return refuse("is gone");
    const QPointF place = WindowRect(item).center();
    if (!QRectF({}, Stage::ScreenSize()).contains(place))
        return refuse("is off the screen");
    const QQuickItem* touched = TouchedAt(Stage::Window()->contentItem(), place);
    // Asked before the other refusals: TouchedAt passes over a disabled item, so the press would
    // otherwise be reported as taking no touch or as covered by what lies behind.
    if (IsDisabled(item) || (touched && Belongs(touched, item) && IsDisabled(touched)))
        return refuse("is disabled");
    if (!touched)
        return refuse("takes no touch");
    // Belongs also accepts a parent or a neighbouring control, which will do for a label. A
    // control must take the press itself or through one of its parts.
    if (!Belongs(touched, item) || (IsControl(item) && touched != item && !item->isAncestorOf(touched)))
        return refuse("is covered by " + NameOf(touched));
    return place;
}

QPointF Screen::AwaitReachable(Rig& rig, const Word& target)
{
    // One that never rests, such as a pulsing button, is pressed after a moment all the same.
    constexpr int MOST_MOVING_FRAMES = 45;
    QString whyNot;
    std::optional<QPointF> place;
    int frames = 0;
    int reachableFrames = 0;
    const bool reached = rig.RunUntil([&] {
        // The count goes up only while the target is missing. Paging lays out every row it passes,
        // so it waits for the eleventh such frame and then comes once per FRAMES_PER_SECOND.
        if (Find(target).isEmpty() && frames++ % GameLoop::FRAMES_PER_SECOND == 10)
            PageLists(target);
        whyNot = "is not shown";
        const std::optional<QPointF> before = std::exchange(place, std::nullopt);
        const QList<QQuickItem*> found = Find(target);
        // Of several matches, the front one that can be reached.
        const QList<QPointer<QQuickItem>> matches(found.rbegin(), found.rend());
        // Reach can scroll, and so destroy matches that are still to come. The guarded pointers
        // turn null then and are skipped.
        for (QQuickItem* item : matches) {
            if (item && !place)
                place = Reach(item, &whyNot);
        }
        // Two equal places in a row mean that the target rests. Otherwise the 46th reachable but
        // moving place is taken; the count is not reset when the target is out of reach for a
        // while.
        return place && (place == before || ++reachableFrames > MOST_MOVING_FRAMES);
    });
    if (!reached)
        throw JourneyFailure(target.Spelling() + ' ' + whyNot);
    return *place;
}

void Screen::Press(QPointF place)
{
    SendMouse(QEvent::MouseButtonPress, place, Qt::LeftButton);
}

void Screen::Move(QPointF place, bool pressed)
{
    SendMouse(QEvent::MouseMove, place, pressed ? Qt::LeftButton : Qt::NoButton);
}

void Screen::Release(QPointF place)
{
    SendMouse(QEvent::MouseButtonRelease, place, Qt::NoButton);
}

void Screen::Tap(Rig& rig, QPointF place)
{
    Press(place);
    // The frame in between lets the game's logic see the button held down, and the one after the
    // release lets it act on the tap.
    rig.RunFrames(1);
    Release(place);
    rig.RunFrames(1);
}

void Screen::Key(int key, const QString& text)
{
    // Both events go out with no frame between them, so the game's logic never steps while the key
    // is down.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(Stage::Window(), &event);
    }
}

QString Screen::Describe()
{
    QStringList lines{"scene " + Stage::SceneName()};
    Walk(Stage::Window()->contentItem(), 1, [&](QQuickItem* item) {
        const std::optional<QString> text = TextOf(item);
        if (qobject_cast<Popup*>(item))
            lines << "popup " + item->objectName() + (item == Popup::Front() ? " (front)" : "");
        else if (IsControl(item) && !item->objectName().isEmpty())
            lines << "  " + item->objectName() + (IsDisabled(item) ? " (disabled)" : "");
        if (text && !text->isEmpty())
            lines << "    \"" + *text + '"';
    });
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    // The deeper indent must be replaced first, as the shorter one is the start of it. The lines
    // for scene Main, a control Play and its text "Go" become: scene Main | Play "Go". Popups have
    // no indent and keep their own lines.
    return lines.join('\n').replace("\n    ", " ").replace("\n  ", " | ");
}

QImage Screen::Picture()
{
    // Pictures that load on another thread arrive in real time, not in game time.
    const auto isLoading = [](const QQuickItem* item) {
        return item->inherits("QQuickImageBase") && item->property("status").toInt() == 2;
    };
    Stage::Window()->grabWindow();
    // Waits without a time limit, but only for pictures that are shown; a hidden one that is still
    // loading holds nothing up.
    while (!Shown(nullptr, isLoading).isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Particles take two more drawings to get their textures.
    for (int drawing = 0; drawing < 2 && !qEnvironmentVariableIsEmpty("DISPLAY"); ++drawing) {
        QCoreApplication::processEvents();
        Stage::Window()->grabWindow();
    }
    // Taken last, so that it holds the pictures that have arrived since the first drawing.
    return Stage::Window()->grabWindow();
}
