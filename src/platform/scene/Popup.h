#pragma once

#include "platform/scene/Component.h"

// A component that lies over the scene. It fills its parent and begins inactive; when activated it comes to the
// front, and while it is the front one the back key is its alone. Its view draws the dimmer that blocks touches.
// An open popup with another in front of it is hidden until that one closes, so that the front one reads as the
// only one instead of showing the edges of those beneath it through its dimmer.
class Popup : public Component {
    Q_OBJECT
    QML_ELEMENT
    // Whether a popup in front of it hides it now.
    VIEW_STATE(bool, covered)
    // Whether opening it hid a popup that was shown, until it closes. Its dimmer then starts dark, as the one hidden
    // left the scene, rather than fading in over a scene that would show undimmed for a moment.
    VIEW_STATE(bool, coversShown)
    // The panels of its own view that open over the rest of it, such as an explanation, each a child of the popup or
    // inside one. While one is shown, the popup's children beneath the one that holds it are hidden until it closes,
    // as a popup beneath another is. Those children keep an opacity of their own, bound to nothing.
    VIEW_ITEMS(QQuickItem, panels)
    // Whether its view shows a title of its own, which should read as the only one on the screen: the scene beneath
    // may let its own give way while this is the front popup. A frame with a title sets it; a view that draws a title
    // of its own without one sets it itself.
    VIEW_OPTION(bool, titled)

public:
    explicit Popup(QQuickItem* parent = nullptr);
    ~Popup() override;

    // The open popup that is drawn above all others, or null.
    static Popup* Front();

    // The back key goes to the front popup, or raises this when there is none: one press closes one thing.
    static inline Event<> OnBackKeyInScene;
    // Raised whenever a popup opens or closes.
    static inline Event<> OnOpenedChanged;
    static void PressBackKey();

    // Draws this open popup in front of all others until it closes, also of those in the layer of what outlives the
    // scene, which otherwise stay in front of the scene's popups. A popup opened while it is in front comes along.
    void LiftToFront();

protected:
    virtual void OnBackKey() {}

    void BringToFront();

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void ActivityChanged(bool active) final;
    void FillParent();
    static void HideCovered();
    void SetCovered(bool value);
    void SetOwnOpacity(qreal value);
    void HideBeneathPanel();

    // Moves it to the layer of what outlives the scene, or back to where it belongs.
    void Lift();
    void GoHome();

    // Where it belongs while it is lifted in front of the layer of what outlives the scene, else null.
    QPointer<QQuickItem> home;
    // What the view gave its opacity, kept while the popup is covered and restored after.
    qreal uncoveredOpacity = 1;
    bool settingOpacity = false;
    // The children hidden beneath the front panel, with the opacity that each had.
    QList<std::pair<QPointer<QQuickItem>, qreal>> beneathPanel;

    std::array<QMetaObject::Connection, 2> parentSizeConnections;
    QList<QMetaObject::Connection> followingPanels;
};
