#include "platform/ui/KeyTap.h"

#include "platform/scene/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TouchArea.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QScopedValueRollback>

#include <array>

namespace {

QList<KeyTap*> taps;

// Far outside any window: a finger lifted there clicks nothing.
constexpr QPointF NOWHERE(-100000, -100000);

bool IsTextField(const QQuickItem* item)
{
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

// The tones of a main action, the first one first: gold, and green where the action is getting coins.
constexpr std::array MAIN_TONES{"gold", "green"};

void FindMainButtons(QQuickItem* item, const QString& tone, QList<QQuickItem*>& found)
{
    if (!item->isVisible())
        return;
    const auto* button = qobject_cast<const Button*>(item);
    if (button && button->interactable() && !button->property("text").toString().isEmpty() &&
        button->property("tone").toString() == tone)
        found.append(item);
    for (QQuickItem* child : item->childItems())
        FindMainButtons(child, tone, found);
}

} // namespace

// The one finger that keys put down, and lift when their key comes up or the window loses the keyboard.
class KeyFinger : public QObject {
public:
    explicit KeyFinger(QQuickWindow* window) : QObject(window), window(window) { window->installEventFilter(this); }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return Press(*static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            return Release(*static_cast<QKeyEvent*>(event));
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            if (!sending) {
                pointer = static_cast<QMouseEvent*>(event)->position();
                mouseHeld = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
            }
            return false;
        case QEvent::FocusOut:
        case QEvent::Hide:
            Lift(NOWHERE);
            return false;
        default:
            return false;
        }
    }

    // No modifier but Shift, which some keyboards need for the digits of the top row.
    static bool IsPlain(const QKeyEvent& key)
    {
        return (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
    }

    // The key that is held may come up as another one, where Shift was let go first; the key on the keyboard is the
    // same.
    bool IsHeld(const QKeyEvent& key) const
    {
        return heldKey && (key.key() == heldKey || (heldScanCode && key.nativeScanCode() == heldScanCode));
    }

    bool Press(const QKeyEvent& key)
    {
        // A mouse that is held down has the one finger already.
        if (!IsPlain(key) || IsTextField(window->activeFocusItem()) || mouseHeld)
            return false;
        if (key.isAutoRepeat())
            return IsHeld(key);
        // The newest first: a popup's keys before those of the scene under it.
        for (auto tap = taps.crbegin(); tap != taps.crend(); ++tap) {
            if (!(*tap)->keys.contains(key.key()))
                continue;
            if (const auto reach = (*tap)->Reach()) {
                Lift(place);
                heldKey = key.key();
                heldScanCode = key.nativeScanCode();
                place = reach->second;
                SendMouse(QEvent::MouseButtonPress, place);
                return true;
            }
        }
        return false;
    }

    bool Release(const QKeyEvent& key)
    {
        if (key.isAutoRepeat() || !IsHeld(key))
            return false;
        Lift(place);
        return true;
    }

    void Lift(QPointF where)
    {
        if (!std::exchange(heldKey, 0))
            return;
        SendMouse(QEvent::MouseButtonRelease, where);
        // Else the window would take the pointer to be where the key pressed, and show the shape of what is there.
        if (pointer)
            SendMouse(QEvent::MouseMove, *pointer);
    }

    void SendMouse(QEvent::Type type, QPointF at)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
        const QScopedValueRollback mark(sending, true);
        QCoreApplication::sendEvent(window, &event);
    }

    QQuickWindow* window;
    int heldKey = 0;
    quint32 heldScanCode = 0;
    QPointF place;
    // Where the mouse itself was last seen over the window, if anywhere.
    std::optional<QPointF> pointer;
    bool mouseHeld = false;
    bool sending = false;
};

KeyTap::KeyTap(QQuickItem* parent) : QQuickItem(parent)
{
    taps.append(this);
    static QPointer<QObject> finger;
    if (!finger)
        finger = new KeyFinger(Stage::Window());
}

KeyTap::~KeyTap()
{
    taps.removeOne(this);
}

QQuickItem* KeyTap::Target() const
{
    if (target)
        return target;
    if (!findsMainButton)
        return parentItem();
    if (!parentItem())
        return nullptr;
    for (const char* tone : MAIN_TONES) {
        QList<QQuickItem*> found;
        FindMainButtons(parentItem(), tone, found);
        if (!found.isEmpty())
            return found.size() == 1 ? found.first() : nullptr;
    }
    return nullptr;
}

std::optional<std::pair<QQuickItem*, QPointF>> KeyTap::Reach() const
{
    QQuickItem* item = Target();
    if (!isEnabled() || !item || !item->window() || !item->isVisible() || !item->isEnabled())
        return std::nullopt;
    const QPointF place = item->mapToScene(item->boundingRect().center());
    if (!QRectF(QPointF(), item->window()->size()).contains(place))
        return std::nullopt;
    const QQuickItem* touched = TouchedItem(item->window()->contentItem(), place);
    if (!touched || (touched != item && !item->isAncestorOf(touched)))
        return std::nullopt;
    return std::pair{item, place};
}
