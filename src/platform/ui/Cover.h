#pragma once

#include <QPointer>
#include <QQuickItem>

// Tells that its parent paints every pixel of its bounds opaque, as a full-window backdrop does. While the parent is
// shown at full opacity over the whole window, nothing that lies beneath it is drawn: none of it could be seen, and
// without a graphics card each layer over the window costs a large share of a frame.
class Cover : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Cover(QQuickItem* parent = nullptr);
    ~Cover() override;

    // Culls what the covers of that window hide, and shows again what they no longer hide. Runs before each drawing,
    // and at once for a cover that has just been shown or hidden and must take effect in the drawing that follows.
    static void Update(QQuickWindow* window);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    // Whether the parent hides the whole window now.
    bool Hides() const;
};
