#pragma once

#include <QQmlListProperty>

#include <concepts>
#include <functional>

// A controller's value that its view binds to. Assigning another value tells the view.
template <class T>
class ViewState {
public:
    explicit ViewState(std::function<void()> notify, T initial = {})
        : notify(std::move(notify)), value(std::move(initial))
    {}
    ViewState(const ViewState&) = delete;

    ViewState& operator=(const T& other)
    {
        if constexpr (std::equality_comparable<T>) {
            if (value == other)
                return *this;
        }
        value = other;
        notify();
        return *this;
    }
    ViewState& operator=(const ViewState& other) { return *this = other.value; }

    const T& operator()() const { return value; }
    operator const T&() const { return value; }
    const T* operator->() const { return &value; }

private:
    std::function<void()> notify;
    T value;
};

// Gives a handed-over item its field's name, by which journeys find it, unless the view named it.
void NameViewItem(QObject* item, const char* name);

// These stand beside Q_OBJECT, at the top of a class. Each declares a public field and its QML property.
// clang-format off

// A value that the view reads, with an optional first value.
#define VIEW_STATE(Type, name, ...)                                                                                    \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                                               \
public:                                                                                                                \
    Q_SIGNAL void name##Changed();                                                                                     \
    ViewState<Type> name{[this] { Q_EMIT name##Changed(); }, __VA_ARGS__};                                             \
private:

// A value that the view or scene may set, with an optional default.
#define VIEW_OPTION(Type, name, ...)                                                                                   \
    Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed)                                                             \
public:                                                                                                                \
    Q_SIGNAL void name##Changed();                                                                                     \
    Type name{__VA_ARGS__};                                                                                            \
private:

// An item that the view must hand over. Its class must be complete: include its header.
#define VIEW_ITEM(Type, name)                                                                                          \
    Q_PROPERTY(Type* name READ name##Item WRITE name##Bind NOTIFY name##Changed REQUIRED)                              \
public:                                                                                                                \
    Q_SIGNAL void name##Changed();                                                                                     \
    Type* name = nullptr;                                                                                              \
private:                                                                                                               \
    Type* name##Item() const { return name; }                                                                          \
    void name##Bind(Type* item) { name = item; NameViewItem(item, #name); Q_EMIT name##Changed(); }

// A list of items that the view hands over: `cards: [first, second]`.
#define VIEW_ITEMS(Type, name)                                                                                         \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##List)                                                            \
public:                                                                                                                \
    QList<Type*> name;                                                                                                 \
private:                                                                                                               \
    QQmlListProperty<Type> name##List() { return {this, &name}; }

// clang-format on
