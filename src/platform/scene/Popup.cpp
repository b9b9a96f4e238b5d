#include "platform/scene/Popup.h"

#include "platform/scene/LifeCycle.h"
#include "platform/scene/Stage.h"

#include <algorithm>

namespace {

// Above anything that a scene lays out by hand.
constexpr qreal FIRST_POPUP_Z = 1000;

QList<QPointer<Popup>> opened;

// The open popups seen now, but for one: a popup that comes in front of them may hide them.
QList<Popup*> SeenBut(const Popup* one)
{
    QList<Popup*> seen;
    for (Popup* popup : std::as_const(opened)) {
        if (popup && popup != one && popup->isVisible() && !popup->covered && popup->opacity() > 0)
            seen.append(popup);
    }
    return seen;
}

// An item's place in the drawing order: its z and its index among its siblings, from the window down.
std::vector<std::pair<qreal, qsizetype>> DrawingOrder(const QQuickItem* item)
{
    std::vector<std::pair<qreal, qsizetype>> path;
    for (; item->parentItem(); item = item->parentItem())
        path.emplace(path.begin(), item->z(), item->parentItem()->childItems().indexOf(item));
    return path;
}

} // namespace

Popup::Popup(QQuickItem* parent) : Component(parent)
{
    setVisible(false);
    FillParent();
}

Popup::~Popup()
{
    // Its children are hidden only as it is taken apart, once it is no longer a popup: a panel hidden then would call
    // on it.
    for (const QMetaObject::Connection& connection : std::as_const(followingPanels))
        disconnect(connection);
}

Popup* Popup::Front()
{
    Popup* front = nullptr;
    for (Popup* popup : opened) {
        if (popup && (!front || DrawingOrder(front) < DrawingOrder(popup)))
            front = popup;
    }
    return front;
}

void Popup::PressBackKey()
{
    if (Popup* front = Front())
        Guarded([front] { front->OnBackKey(); });
    else
        OnBackKeyInScene.Invoke();
}

void Popup::BringToFront()
{
    static qreal frontZ = FIRST_POPUP_Z;
    setZ(++frontZ);
    for (QQuickItem* above = parentItem(); above; above = above->parentItem()) {
        if (const auto* holder = qobject_cast<Component*>(above); holder && holder->holdsPopups)
            above->setZ(frontZ);
    }
    HideCovered();
}

void Popup::LiftToFront()
{
    if (isVisible() && Front() != this) {
        const QList<Popup*> seen = SeenBut(this);
        Lift();
        // Its dimmer takes over the darkness that those that it hides now left, as when it opens over them.
        if (std::ranges::any_of(seen, [](const Popup* popup) { return popup->covered(); }))
            coversShown = true;
        LifeCycle::Refresh(this);
    }
}

// Both layers fill the stage: the popup stays where it is on the screen.
void Popup::Lift()
{
    if (!home)
        home = parentItem();
    {
        const LifeCycle::Hold hold;
        setParentItem(Stage::PersistentLayer());
    }
    BringToFront();
}

void Popup::GoHome()
{
    if (!home)
        return;
    const LifeCycle::Hold hold;
    setParentItem(std::exchange(home, nullptr));
}

void Popup::HideCovered()
{
    opened.removeIf([](const Popup* popup) { return !popup; });
    for (Popup* popup : std::as_const(opened)) {
        const auto order = DrawingOrder(popup);
        popup->SetCovered(std::ranges::any_of(opened, [&](const Popup* other) {
            // One that opens inside another's view would vanish with it: that one stays.
            return other != popup && !popup->isAncestorOf(other) && order < DrawingOrder(other);
        }));
    }
}

void Popup::SetCovered(bool value)
{
    if (covered == value)
        return;
    covered = value;
    if (covered)
        uncoveredOpacity = opacity();
    SetOwnOpacity(covered ? 0 : uncoveredOpacity);
}

void Popup::HideBeneathPanel()
{
    const QList<QQuickItem*> children = childItems();
    const auto place = [&](QQuickItem* child) { return std::pair(child->z(), children.indexOf(child)); };
    // The child that holds the front one of the panels shown.
    QQuickItem* holder = nullptr;
    for (QQuickItem* panel : std::as_const(panels)) {
        QQuickItem* child = panel;
        while (child && child->parentItem() != this)
            child = child->parentItem();
        if (child && panel->isVisible() && (!holder || place(holder) < place(child)))
            holder = child;
    }
    const auto beneath = [&](QQuickItem* child) { return holder && child != holder && place(child) < place(holder); };

    beneathPanel.removeIf([&](const auto& hidden) {
        const auto& [child, opacity] = hidden;
        if (child && beneath(child))
            return false;
        if (child)
            child->setOpacity(opacity);
        return true;
    });
    for (QQuickItem* child : children) {
        const auto isChild = [child](const auto& hidden) { return hidden.first == child; };
        if (beneath(child) && std::ranges::none_of(beneathPanel, isChild)) {
            beneathPanel.append({child, child->opacity()});
            child->setOpacity(0);
        }
    }
}

void Popup::SetOwnOpacity(qreal value)
{
    settingOpacity = true;
    setOpacity(value);
    settingOpacity = false;
}

void Popup::componentComplete()
{
    Component::componentComplete();
    for (QQuickItem* panel : std::as_const(panels))
        followingPanels << connect(panel, &QQuickItem::visibleChanged, this, &Popup::HideBeneathPanel);
}

void Popup::itemChange(ItemChange change, const ItemChangeData& data)
{
    Component::itemChange(change, data);
    if (change == ItemParentHasChanged)
        FillParent();
    // A view that fades its popup while it is covered fades what it will show when uncovered.
    if (change == ItemOpacityHasChanged && covered && !settingOpacity) {
        uncoveredOpacity = opacity();
        SetOwnOpacity(0);
    }
}

void Popup::ActivityChanged(bool active)
{
    opened.removeIf([this](const Popup* popup) { return !popup || popup == this; });
    if (active) {
        // The popups seen now: hiding one of them, this one's dimmer takes over the darkness that one's left.
        const QList<Popup*> shown = SeenBut(this);
        Popup* const front = Front();
        opened.append(this);
        BringToFront();
        // Over a lifted popup it opens lifted too: under it, it would be out of sight and out of reach.
        if (front && front->home && !front->isAncestorOf(this) && Front() != this)
            Lift();
        coversShown = std::ranges::any_of(shown, [](const Popup* popup) { return popup->covered(); });
    } else {
        coversShown = false;
        SetCovered(false);
        GoHome();
        HideCovered();
    }
    OnOpenedChanged.Invoke();
}

void Popup::FillParent()
{
    for (const auto& connection : parentSizeConnections)
        disconnect(connection);
    QQuickItem* above = parentItem();
    if (!above)
        return;
    const auto fill = [this, above] { setSize(above->size()); };
    parentSizeConnections = {connect(above, &QQuickItem::widthChanged, this, fill),
                             connect(above, &QQuickItem::heightChanged, this, fill)};
    fill();
}
