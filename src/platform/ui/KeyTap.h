#pragma once

#include <QPointer>
#include <QQuickItem>

// Lets keys press something on the screen as a finger would: a key going down puts a finger on the middle of the
// target, and the key coming up lifts it. So a key can do only what a tap there can do. It does nothing where the
// target is hidden, off the window or covered, by a popup or anything else, and a button that is not interactable
// ignores it as it ignores a tap. Keys go to a text field that has the keyboard, and never press anything then.
class KeyTap : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> keys MEMBER keys NOTIFY keysChanged)
    // What the keys press: this, or else the item that the KeyTap lies in.
    Q_PROPERTY(QQuickItem* target MEMBER target NOTIFY targetChanged)
    // Without a target, press the one main button inside that item: the one shown and interactable Button with a
    // text in the gold of the main action, or else in the green of getting coins. Where there are two of the first
    // tone found, the keys do nothing.
    Q_PROPERTY(bool findsMainButton MEMBER findsMainButton NOTIFY findsMainButtonChanged)

public:
    explicit KeyTap(QQuickItem* parent = nullptr);
    ~KeyTap() override;

    // What the keys would press now, if anything may be pressed: the target, and the point of the window where the
    // finger would go down.
    std::optional<std::pair<QQuickItem*, QPointF>> Reach() const;

Q_SIGNALS:
    void keysChanged();
    void targetChanged();
    void findsMainButtonChanged();

private:
    QQuickItem* Target() const;

    QList<int> keys;
    QPointer<QQuickItem> target;
    bool findsMainButton = false;

    friend class KeyFinger;
};
