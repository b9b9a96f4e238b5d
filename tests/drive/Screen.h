#pragma once

#include "drive/Line.h"

#include <QImage>
#include <QPointF>

#include <optional>

class QQuickItem;
class Rig;

// What a player sees of the stage, and a finger to touch it with.
//
// A target is a "text" (markup ignored, matched whole, with any run of blanks and line breaks equal to any other), a
// ~"regular expression" that matches a whole text, an object name, or the class name of a component. `a/b` is b
// inside a; `b[2]` is the third b that is shown.
namespace Screen {

// The shown items that match, in drawing order.
QList<QQuickItem*> Find(const Word& target, QQuickItem* within = nullptr);
// Every shown and enabled control.
QList<QQuickItem*> Controls(QQuickItem* within = nullptr);
// The text that an item shows, if it is a text.
std::optional<QString> TextOf(const QQuickItem* item);
// The shown texts in an item, joined by blanks.
QString TextsIn(QQuickItem* item);
// A property's value as a journey writes it: a point as "X,Y", a size as "WxH", a list as its items joined by ", ".
QString Spell(const QVariant& value);
// Waits until one of the target's shown matches has texts that fit; with 0 seconds, asks only now.
void AwaitReads(Rig& rig, const Word& target, const Word& texts, double seconds);
// Its name, after those of the two named items above it.
QString NameOf(const QQuickItem* item);

// Where a finger reaches the item now, in the window's pixels, scrolling it into view if need be. With no such
// place, `whyNot` says what is in the way.
std::optional<QPointF> Reach(QQuickItem* item, QString* whyNot = nullptr);
// Waits until a match can be reached and has come to rest.
QPointF AwaitReachable(Rig& rig, const Word& target);

void Press(QPointF place);
void Move(QPointF place, bool pressed);
void Release(QPointF place);
void Tap(Rig& rig, QPointF place);
void Key(int key, const QString& text = {});

QImage Picture();
// The shown texts and controls, with a line for the scene and for each popup.
QString Describe();

} // namespace Screen
