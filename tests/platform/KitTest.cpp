#include "platform/scene/Component.h"
#include "platform/scene/QuickInternals.h"
#include "platform/scene/Stage.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/PixelLayer.h"
#include "platform/ui/RasterItem.h"
#include "support/TestStage.h"

#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>

namespace {

class Kit : public testing::Test {
protected:
    void SetUp() override { Stage::Window()->show(); }

    void TearDown() override
    {
        if (root)
            Destroy(root);
        RunFrames(1);
    }

    // The items may note what happens to them in `log`.
    void Load(const QString& items)
    {
        root = LoadQml("Item { id: root; anchors.fill: parent; property string log\n" + items + "}");
        RunFrames(1);
    }

    template <class T = QQuickItem>
    T* Named(const char* name) const
    {
        return root->findChild<T*>(name);
    }

    // The most that a colour differs between the window's pixels in the area and those that far away from them.
    static int MostDifference(const QRect& area, QPoint away)
    {
        const QImage drawn = Stage::Window()->grabWindow();
        int most = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor a = drawn.pixelColor(x, y), b = drawn.pixelColor(QPoint(x, y) + away);
                most = std::max({most, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                 std::abs(a.blue() - b.blue())});
            }
        }
        return most;
    }

    // The same over a plate of 300x150 of that name, with its shadow.
    int PlateDifferenceFromLeft(const char* name, int apart) const
    {
        const QRect plate = Named(name)->mapRectToScene(QRectF(-12, -12, 324, 174)).toAlignedRect();
        return MostDifference(plate.translated(-apart, 0), {apart, 0});
    }

    QString TakeLog()
    {
        const QString log = root->property("log").toString();
        root->setProperty("log", "");
        return log.trimmed();
    }

    void Mouse(QEvent::Type type, QPointF point)
    {
        if (type != QEvent::MouseMove)
            buttons.setFlag(Qt::LeftButton, type == QEvent::MouseButtonPress);
        QMouseEvent event(type, point, point, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, {});
        event.setTimestamp(GameLoop::FrameCount() * 16);
        QCoreApplication::sendEvent(Stage::Window(), &event);
        RunFrames(1);
    }

    void Drag(const QList<QPointF>& path)
    {
        Mouse(QEvent::MouseButtonPress, path.first());
        for (const QPointF point : path.sliced(1))
            Mouse(QEvent::MouseMove, point);
        Mouse(QEvent::MouseButtonRelease, path.last());
    }

    void Tap(QPointF point) { Drag({point}); }

    void Key(QEvent::Type type, int key)
    {
        QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
        QCoreApplication::sendEvent(Stage::Window(), &event);
        RunFrames(1);
    }

    void Key(int key)
    {
        Key(QEvent::KeyPress, key);
        Key(QEvent::KeyRelease, key);
    }

    QQuickItem* root = nullptr;
    Qt::MouseButtons buttons;
};

TEST(RichText, RemovesKnownTagsAndKeepsEverythingElse)
{
    const std::pair<QString, QString> cases[] = {
        {"<b>Win</b> <color=yellow>5</color><sprite=0>", "Win 5"},
        {"<size=50%><u>a</u><br><s>b</s></size>", "a\nb"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<img src=x><color=nope><size=-5%><>", "<img src=x><color=nope><size=-5%><>"},
        {"</color></size>open<b", "open<b"},
        {"<b>" + RichText::Escape("<size=900%>Bob</b><") + "b></b>", "<size=900%>Bob</b><b>"},
    };
    for (const auto& [markup, plain] : cases)
        EXPECT_EQ(RichText::PlainText(markup), plain);
}

TEST(RichText, ClosingATagRestoresTheOuterLook)
{
    const auto spans = RichText::Parse("<color=#102030>a<color=#ff000080><size=50%>b</size></color>c</color>d");
    ASSERT_EQ(spans.size(), 4);
    EXPECT_EQ(spans[1].look, (RichText::Look{QColor(255, 0, 0, 128), 0.5}));
    EXPECT_EQ(spans[2].look, RichText::Look{QColor("#102030")});
    EXPECT_EQ(spans[3].look, RichText::Look{});
}

// A picture as the kit paints one: a rounded surface on a soft shadow, and what may lie on it.
QImage RoundedPicture(QSize size, qreal radius, const std::function<void(QPainter&)>& over = {})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF surface = QRectF(QPointF(), size).adjusted(12, 12, -12, -12);
    QPainterPath shadow;
    shadow.addRoundedRect(surface.adjusted(-10, -6, 10, 10), radius + 8, radius + 8);
    painter.fillPath(shadow, QColor(0, 0, 0, 60));
    QPainterPath path;
    path.addRoundedRect(surface, radius, radius);
    painter.fillPath(path, QColor(40, 90, 200));
    if (over)
        over(painter);
    return image;
}

TEST(KitOpaqueParts, DrawTheOpaqueInsideApartAndCoverThePictureOnce)
{
    const auto hole = [](QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRect(150, 100, 60, 40), QColor(0, 0, 0, 100));
    };
    const struct {
        const char* what;
        QImage image;
        double leastShare; // of the picture that the inside covers; 0 for none
    } cases[] = {
        {"tile", RoundedPicture({424, 324}, 24), 0.8},
        {"tall, much rounded", RoundedPicture({300, 600}, 60), 0.75},
        {"with a see-through hole", RoundedPicture({424, 324}, 24, hole), 0.3},
        {"a small icon", RoundedPicture({90, 90}, 20), 0},
        {"a thin ring",
         RoundedPicture({300, 300}, 24,
                        [](QPainter& painter) {
                            painter.setCompositionMode(QPainter::CompositionMode_Source);
                            painter.fillRect(QRect(30, 30, 240, 240), QColor(0, 0, 0, 128));
                        }),
         0},
    };
    for (const auto& [what, image, leastShare] : cases) {
        SCOPED_TRACE(what);
        const OpaqueParts parts = SplitAtOpaqueInside(image);
        if (leastShare == 0) {
            EXPECT_TRUE(parts.inside.isEmpty());
            EXPECT_TRUE(parts.rim.isEmpty());
            continue;
        }
        // How often each pixel is drawn by the inside and by the rim.
        QList<int> inside(image.width() * image.height()), rim(inside.size());
        qint64 insideArea = 0;
        for (const QRect& piece : parts.inside) {
            ASSERT_TRUE(image.rect().contains(piece));
            for (int y = piece.top(); y <= piece.bottom(); ++y) {
                for (int x = piece.left(); x <= piece.right(); ++x) {
                    ++inside[y * image.width() + x];
                    // Drawn between pixels, it mixes each with its neighbours.
                    const QRect around = QRect(x - 1, y - 1, 3, 3);
                    ASSERT_TRUE(image.rect().contains(around));
                    for (int ny = around.top(); ny <= around.bottom(); ++ny) {
                        for (int nx = around.left(); nx <= around.right(); ++nx)
                            ASSERT_EQ(qAlpha(image.pixel(nx, ny)), 255) << nx << "," << ny;
                    }
                }
            }
            insideArea += qint64(piece.width()) * piece.height();
        }
        for (const QRect& piece : parts.rim) {
            ASSERT_TRUE(image.rect().contains(piece));
            for (int y = piece.top(); y <= piece.bottom(); ++y) {
                for (int x = piece.left(); x <= piece.right(); ++x)
                    ++rim[y * image.width() + x];
            }
        }
        for (int pixel = 0; pixel < inside.size(); ++pixel) {
            const QPoint at(pixel % image.width(), pixel / image.width());
            ASSERT_LE(inside[pixel], 1) << at.x() << "," << at.y();
            ASSERT_LE(rim[pixel], 1) << at.x() << "," << at.y();
            ASSERT_GE(inside[pixel] + rim[pixel], 1) << at.x() << "," << at.y();
            // Along the inside's edge both draw, so that no pixel falls between them.
            const bool edge = inside[pixel] && (!inside[pixel - 1] || !inside[pixel + 1] ||
                                                !inside[pixel - image.width()] || !inside[pixel + image.width()]);
            if (edge) {
                ASSERT_EQ(rim[pixel], 1) << at.x() << "," << at.y();
            }
        }
        const qint64 opaque = std::ranges::count_if(
            std::span(reinterpret_cast<const QRgb*>(image.constBits()), size_t(image.width()) * image.height()),
            [](QRgb pixel) { return qAlpha(pixel) == 255; });
        EXPECT_GE(double(insideArea), leastShare * double(opaque));
    }
}

TEST_F(Kit, LabelShrinksOnlyAsFarAsItsBoxNeeds)
{
    Load(R"(property string words: "Hold the cards that you want to keep and draw the others"
            Label { objectName: "free"; text: words }
            Label { objectName: "line"; text: words; width: 300 }
            Label { objectName: "tall"; text: words; width: 300; wrap: true }
            Label { objectName: "box"; text: words; width: 300; height: 90; wrap: true })");
    const auto *free = Named<Label>("free"), *line = Named<Label>("line"), *tall = Named<Label>("tall");
    auto* box = Named<Label>("box");
    EXPECT_EQ(free->fittedSize(), Style::fontBody);
    EXPECT_NEAR(line->contentWidth(), 300, 0.1);
    EXPECT_EQ(tall->fittedSize(), Style::fontBody);
    EXPECT_GE(tall->height(), 3 * free->contentHeight());
    EXPECT_LE(box->contentWidth(), 300.1);
    EXPECT_LE(box->contentHeight(), 90.1);
    EXPECT_GT(box->fittedSize(), 1.8 * line->fittedSize());

    box->text = "Hold";
    EXPECT_EQ(box->fittedSize(), Style::fontBody);
}

TEST_F(Kit, LabelCutsWhatWouldShrinkBelowItsMinimum)
{
    Load(R"(Label { objectName: "name"; text: "Maximiliana-Bartholo"; width: 150; height: 40; minimumSize: 24 }
            Label { objectName: "short"; text: "Maxi"; width: 150; height: 50; minimumSize: 24 }
            Label { objectName: "caption"; text: "DOUBLE DOUBLE BONUS FMH"; width: 150; height: 70; wrap: true; minimumSize: 24 }
            Label { objectName: "shrunk"; text: "Maximiliana-Bartholo"; width: 150; height: 40 }
            Label { objectName: "unshrunk"; text: "Lillian Fitzwilliams"; width: 200; fontSize: 30; minimumSize: 30 })");
    const auto *name = Named<Label>("name"), *caption = Named<Label>("caption"), *shrunk = Named<Label>("shrunk");
    EXPECT_TRUE(name->elided());
    EXPECT_EQ(name->fittedSize(), 24);
    EXPECT_LE(name->contentWidth(), 150.1);
    EXPECT_GT(name->contentWidth(), 100);
    EXPECT_EQ(name->PlainText(), "Maximiliana-Bartholo");

    EXPECT_FALSE(Named<Label>("short")->elided());
    EXPECT_EQ(Named<Label>("short")->fittedSize(), Style::fontBody);

    EXPECT_TRUE(caption->elided());
    EXPECT_EQ(caption->fittedSize(), 24);
    EXPECT_LE(caption->contentWidth(), 150.1);
    EXPECT_LE(caption->contentHeight(), 70.1);
    EXPECT_GT(caption->contentHeight(), 40);

    EXPECT_FALSE(shrunk->elided());
    EXPECT_LT(shrunk->fittedSize(), 20);

    // A least size equal to its own: cut at that size, never shrunk.
    const auto* unshrunk = Named<Label>("unshrunk");
    EXPECT_TRUE(unshrunk->elided());
    EXPECT_EQ(unshrunk->fittedSize(), 30);
    EXPECT_LE(unshrunk->contentWidth(), 200.1);
}

TEST_F(Kit, HiddenItemsWaitWithTheirWork)
{
    Load(R"(Item { objectName: "holder"; visible: false
                Label { objectName: "label"; text: "<b>Bob</b>"; literal: true }
                Picture { objectName: "card"; name: "ui/cards/As"; width: 100 } })");
    EXPECT_EQ(Named("label")->width(), 0);
    EXPECT_EQ(Named("card")->height(), 0);
    EXPECT_EQ(Named<Label>("label")->PlainText(), "<b>Bob</b>");

    Named("holder")->setVisible(true);
    EXPECT_GT(Named("label")->width(), 0);
    EXPECT_EQ(Named("card")->height(), 140);
    EXPECT_NONFATAL_FAILURE(Named<Picture>("card")->name = "ui/nothing", "no picture");
}

TEST_F(Kit, PictureFollowsItsRegisteredImageAndTint)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    Pictures::Register("profile", image);
    Load(R"(Picture { name: "profile"; width: 100; tint: "#ff00ff" })");
    EXPECT_EQ(Stage::Window()->grabWindow().pixelColor(50, 50), QColor(Qt::magenta));

    image.fill(Qt::yellow);
    Pictures::Register("profile", image);
    EXPECT_EQ(Stage::Window()->grabWindow().pixelColor(50, 50), QColor(Qt::red));
}

// A flat colour that counts its paintings. It is large enough to be painted ahead, in several bands at once.
class CountedFill : public RasterItem {
public:
    mutable std::atomic<int> paintings = 0;

protected:
    void Paint(QPainter& painter) const override
    {
        ++paintings;
        painter.fillRect(boundingRect(), QColor(40, 100, 200));
    }
    bool PaintsOnAnyThread() const override { return true; }
};

TEST_F(Kit, PictureLeftUnpaintedWhileCulledShowsWhenNextDrawn)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor(200, 100, 40));
    Pictures::Register("ground", image);
    Load(R"(Item { objectName: "holder"; visible: false
                Picture { name: "ground"; width: 100; height: 100 } })");
    QQuickItem* holder = Named("holder");
    auto* fill = new CountedFill;
    fill->setParent(holder);
    fill->setPosition({200, 0});
    fill->setSize({800, 600});
    fill->setParentItem(holder);
    holder->setVisible(true);
    SetCulled(holder, true);
    RasterItem::SetPaintingCulled(false);
    const QColor without = Stage::Window()->grabWindow().pixelColor(50, 50);
    RasterItem::SetPaintingCulled(true);
    EXPECT_NE(without, QColor(200, 100, 40));
    EXPECT_EQ(fill->paintings, 0);

    SetCulled(holder, false);
    const QImage drawn = Stage::Window()->grabWindow();
    EXPECT_EQ(drawn.pixelColor(50, 50), QColor(200, 100, 40));
    EXPECT_EQ(drawn.pixelColor(600, 300), QColor(40, 100, 200));
    EXPECT_GT(fill->paintings, 0);
}

TEST_F(Kit, PictureOverlayLooksAsALayerOverItWould)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor(200, 100, 40));
    Pictures::Register("ground", image);
    Load(R"(Picture { name: "ground"; width: 100; height: 100 }
            Rectangle { width: 100; height: 100; color: "#80102040" }
            Picture { x: 100; name: "ground"; width: 100; height: 100; overlay: "#80102040" })");
    const QImage drawn = Stage::Window()->grabWindow();
    const QColor layered = drawn.pixelColor(50, 50), painted = drawn.pixelColor(150, 50);
    EXPECT_NE(layered, QColor(200, 100, 40));
    EXPECT_NEAR(painted.red(), layered.red(), 1);
    EXPECT_NEAR(painted.green(), layered.green(), 1);
    EXPECT_NEAR(painted.blue(), layered.blue(), 1);
}

TEST_F(Kit, PanelWithAWellInsideLooksAsAWellLaidOverIt)
{
    ASSERT_EQ(Stage::PixelScale(), 1) << "the insets below are in the screen's pixels";
    // Beside each, a Panel with a Well laid over it. An inset of 4.5 puts the well's edges between pixels.
    constexpr int APART = 400;
    Load(R"(component Layered: Item {
                property real inset
                width: 300; height: 150
                Panel { anchors.fill: parent; gilded: true }
                Well { anchors { fill: parent; margins: parent.inset } radius: Style.radius - parent.inset }
            }
            component Inside: Panel { property real inset; width: 300; height: 150; gilded: true; wellInset: inset }
            Layered { x: 40; y: 40; inset: 5 }
            Inside { objectName: "whole"; x: 440; y: 40; inset: 5 }
            Layered { x: 40; y: 240; inset: 4.5 }
            Inside { objectName: "between"; x: 440; y: 240; inset: 4.5 })");
    const auto differs = [&](const char* name) { return PlateDifferenceFromLeft(name, APART); };
    const auto wellsApart = [&](const char* name) {
        const QList<QQuickItem*> children = Named(name)->childItems();
        return std::ranges::count_if(children, [](QQuickItem* child) { return child->isVisible(); });
    };
    RunFrames(1);
    // Painted in, it differs only by the rounding of blending.
    EXPECT_LE(differs("whole"), 2);
    EXPECT_EQ(wellsApart("whole"), 0);
    EXPECT_LE(differs("between"), 2);
    EXPECT_EQ(wellsApart("between"), 1);

    // It follows its size onto and off the screen's pixels.
    Named("whole")->setWidth(300.5);
    EXPECT_EQ(wellsApart("whole"), 1);
    Named("whole")->setWidth(300);
    Named("between")->setProperty("inset", 4);
    RunFrames(1);
    EXPECT_EQ(wellsApart("between"), 0);
    EXPECT_LE(differs("whole"), 2);
}

TEST_F(Kit, PanelWithAWellInsideLooksAsAWellLaidOverItAtOtherScales)
{
    // At 0.6 and 0.8 the inset of 5 and the sizes are whole pixels, but the shadow's margin of 12 is not.
    const QSize before = Stage::Window()->size();
    Stage::Window()->resize(1152, 648);
    RunFrames(2);
    Load(R"(component Layered: Item {
                property real inset
                width: 300; height: 150
                Panel { anchors.fill: parent; gilded: true }
                Well { anchors { fill: parent; margins: parent.inset } radius: Style.radius - parent.inset }
            }
            component Inside: Panel { property real inset; width: 300; height: 150; gilded: true; wellInset: inset }
            Layered { x: 40; y: 40; inset: 5 }
            Inside { objectName: "scaled"; x: 440; y: 40; inset: 5 })");
    // The second only changes the scale, not the size in layout units: what is drawn apart follows it too.
    for (const QSize window : {QSize(1152, 648), QSize(1536, 864)}) {
        Stage::Window()->resize(window);
        RunFrames(10);
        const qreal scale = Stage::PixelScale();
        ASSERT_NEAR(scale, window.width() / 1920.0, 1e-9);
        const int apart = qRound(400 * scale);
        EXPECT_LE(PlateDifferenceFromLeft("scaled", apart), 2) << "at " << scale;
        EXPECT_EQ(
            std::ranges::count_if(Named("scaled")->childItems(), [](QQuickItem* child) { return child->isVisible(); }),
            1)
            << "at " << scale << " its picture lies between the screen's pixels, so the well is drawn apart";
    }
    Stage::Window()->resize(before);
    RunFrames(2);
}

TEST_F(Kit, PanelWithAPictureOverItLooksAsAPictureLaidOverIt)
{
    ASSERT_EQ(Stage::PixelScale(), 1) << "the reaches below are in the screen's pixels";
    // Beside each, a Panel with a Picture laid over it. A reach of 2.5 puts the picture's edges between pixels. The
    // picture's rounded corners are see-through, where the panel and its shadow show through them.
    QImage card(306, 156, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::transparent);
    {
        QPainter painter(&card);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient light(0, 0, 306, 156);
        light.setStops({{0, QColor(240, 200, 60)}, {1, QColor(60, 20, 120)}});
        painter.setBrush(light);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(0, 0, 306, 156), 24, 24);
    }
    Pictures::Register("card", card);
    constexpr int APART = 400;
    Load(R"(component Layered: Item {
                property real reach
                width: 300; height: 150
                Panel { anchors.fill: parent }
                Picture { anchors { fill: parent; margins: -parent.reach } name: "card" }
                Label { anchors.fill: parent; text: "A" }
            }
            component Inside: Panel {
                property real reach
                width: 300; height: 150; picture: "card"; pictureReach: reach
                Label { anchors.fill: parent; text: "A" }
            }
            Layered { x: 40; y: 40; reach: 3 }
            Inside { objectName: "whole"; x: 440; y: 40; reach: 3 }
            Layered { x: 40; y: 240; reach: 2.5 }
            Inside { objectName: "between"; x: 440; y: 240; reach: 2.5 })");
    const auto differs = [&](const char* name) { return PlateDifferenceFromLeft(name, APART); };
    // What it lays over itself apart, and whether that lies beneath its own children.
    const auto picturesApart = [&](const char* name) {
        const QList<QQuickItem*> children = Named(name)->childItems();
        EXPECT_TRUE(qobject_cast<Label*>(children.last())) << "its own children stay on top";
        return std::ranges::count_if(children, [](QQuickItem* child) { return child->isVisible(); }) - 1;
    };
    RunFrames(1);
    EXPECT_LE(differs("whole"), 2);
    EXPECT_EQ(picturesApart("whole"), 0);
    EXPECT_LE(differs("between"), 2);
    EXPECT_EQ(picturesApart("between"), 1);

    // It follows its size onto and off the screen's pixels.
    Named("whole")->setWidth(300.5);
    EXPECT_EQ(picturesApart("whole"), 1);
    Named("whole")->setWidth(300);
    Named("between")->setProperty("reach", 3);
    RunFrames(1);
    EXPECT_EQ(picturesApart("between"), 0);
    EXPECT_LE(differs("whole"), 2);
    // A panel whose picture is taken away is a plain panel again.
    Named("between")->setProperty("reach", 2.5);
    EXPECT_EQ(picturesApart("between"), 1);
    Named("between")->setProperty("picture", "");
    EXPECT_EQ(picturesApart("between"), 0);
}

TEST_F(Kit, PanelWithItsCaptionPaintedInLooksAsTheCaptionOverIt)
{
    ASSERT_EQ(Stage::PixelScale(), 1) << "the places below are in the screen's pixels";
    // Beside each, a caption over a panel drawn apart. At y 40.5 the caption lies between the plate's pixels.
    constexpr int APART = 400;
    Load(R"(component Layered: Item {
                property alias text: label.text
                property real place
                width: 300; height: 150
                Panel { anchors.fill: parent }
                Heading { id: label; x: 20; y: parent.place; width: 260; height: 60 }
            }
            component Inside: Panel {
                property alias text: label.text
                property real place
                width: 300; height: 150; caption: label
                Heading { id: label; x: 20; y: parent.place; width: 260; height: 60 }
            }
            Layered { objectName: "wholeApart"; x: 40; y: 40; place: 40; text: "JACKS" }
            Inside { objectName: "whole"; x: 440; y: 40; place: 40; text: "JACKS" }
            Layered { objectName: "betweenApart"; x: 40; y: 240; place: 40.5; text: "DEUCES" }
            Inside { objectName: "between"; x: 440; y: 240; place: 40.5; text: "DEUCES" })");
    const auto set = [&](const std::string& name, const char* property, const QVariant& value) {
        Named(name.c_str())->setProperty(property, value);
        Named((name + "Apart").c_str())->setProperty(property, value);
    };
    const auto differs = [&](const char* name) { return PlateDifferenceFromLeft(name, APART); };
    RunFrames(1);
    EXPECT_LE(differs("whole"), 2);
    EXPECT_LE(differs("between"), 2);

    // It follows what the caption says, and where it lies.
    set("whole", "text", "BONUS POKER");
    set("between", "text", "BONUS POKER");
    set("between", "place", 40);
    RunFrames(1);
    EXPECT_LE(differs("whole"), 2);
    EXPECT_LE(differs("between"), 2);
    set("whole", "place", 30.5);
    RunFrames(1);
    EXPECT_LE(differs("whole"), 2);
    // Moved on its own, the panel's caption is painted again where it now lies.
    Named("whole")->setProperty("place", 40);
    RunFrames(1);
    EXPECT_GT(differs("whole"), 2) << "the one beside it still lies at 30.5";
}

TEST_F(Kit, PanelLeavesItsCaptionToDrawItselfWhereItWouldNotShowAsOverIt)
{
    ASSERT_EQ(Stage::PixelScale(), 1) << "the reaches and insets below are in the screen's pixels";
    // Beside each, a caption over a panel with its well and picture laid over it apart. Each caption lies on the
    // plate's pixels, but a picture with a reach of 2.5 or a well with an inset of 4.5 lies over the plate apart and
    // would hide a caption painted beneath it, and a caption seen through shows the plate beneath it.
    QImage card(306, 156, QImage::Format_ARGB32_Premultiplied);
    card.fill(QColor(60, 20, 120));
    Pictures::Register("captioned", card);
    constexpr int APART = 400;
    Load(R"(component Layered: Item {
                property real reach: -1
                property real inset
                property real seen: 1
                width: 300; height: 150
                Panel { anchors.fill: parent }
                Well {
                    visible: parent.inset > 0
                    anchors { fill: parent; margins: parent.inset }
                    radius: Style.radius - parent.inset
                }
                Picture { visible: parent.reach >= 0; anchors { fill: parent; margins: -parent.reach } name: "captioned" }
                Heading { x: 20; y: 40; width: 260; height: 60; text: "JACKS"; opacity: parent.seen }
            }
            component Inside: Panel {
                property real reach: -1
                property real inset
                property real seen: 1
                width: 300; height: 150; caption: label
                picture: reach >= 0 ? "captioned" : ""; pictureReach: Math.max(reach, 0); wellInset: inset
                Heading { id: label; x: 20; y: 40; width: 260; height: 60; text: "JACKS"; opacity: parent.seen }
            }
            Layered { x: 40; y: 40; reach: 3 }
            Inside { objectName: "pictureInside"; x: 440; y: 40; reach: 3 }
            Layered { x: 40; y: 240; reach: 2.5 }
            Inside { objectName: "pictureApart"; x: 440; y: 240; reach: 2.5 }
            Layered { x: 40; y: 440; inset: 4.5 }
            Inside { objectName: "wellApart"; x: 440; y: 440; inset: 4.5 }
            Layered { x: 40; y: 640; seen: 0.5 }
            Inside { objectName: "seenThrough"; x: 440; y: 640; seen: 0.5 })");
    const auto differs = [&](const char* name) { return PlateDifferenceFromLeft(name, APART); };
    RunFrames(1);
    for (const char* name : {"pictureInside", "pictureApart", "wellApart", "seenThrough"})
        EXPECT_LE(differs(name), 2) << name;

    // Painted in with its picture once that lies on the pixels, and drawn by itself again as the picture moves off:
    // within the picture, where the picture is one colour, it reads as the one whose picture stays on the pixels.
    const auto captionDiffers = [&](const char* name) {
        const QPoint apart = Named(name)->mapToScene({}).toPoint() - Named("pictureInside")->mapToScene({}).toPoint();
        return MostDifference(Named("pictureInside")->mapRectToScene(QRectF(10, 30, 280, 80)).toAlignedRect(), apart);
    };
    for (const qreal reach : {3.0, 2.5}) {
        Named("pictureApart")->setProperty("reach", reach);
        RunFrames(1);
        EXPECT_LE(captionDiffers("pictureApart"), 2) << "reaching " << reach;
    }
}

TEST_F(Kit, CachedLayerLooksAsItsChildrenDrawnApartAndFollowsTheirChanges)
{
    // The same card twice, its shadow outside its bounds: drawn apart, and through a layer.
    Load(R"(component Card: Item {
                width: 200; height: 150
                property alias tint: spot.color
                Panel { anchors.fill: parent; gilded: true }
                Rectangle { id: spot; x: 40.5; y: 30.25; width: 50; height: 50; radius: 25; color: "red" }
            }
            Card { objectName: "apart"; x: 20; y: 30 }
            CachedLayer { objectName: "still"; x: 320; y: 30; width: 200; height: 150; margin: 12
                Card { objectName: "held" } })");
    constexpr int APART = 300;
    ASSERT_EQ(Named("still")->mapToScene({}) - Named("apart")->mapToScene({}), QPointF(APART, 0));
    const auto* layer = Named("still")->findChild<PixelLayer*>();
    ASSERT_TRUE(layer);

    const QRect card = Named("apart")->mapRectToScene(QRectF(-12, -12, 224, 174)).toAlignedRect();
    const auto differs = [&] { return MostDifference(card, {APART, 0}); };
    // Every drawing looks the same, while the copy is made and once it is drawn in place of the card.
    const auto drawnAlike = [&] {
        for (int drawing = 0; drawing < 4; ++drawing) {
            RunFrames(1);
            EXPECT_LE(differs(), 2) << "drawing " << drawing;
        }
    };
    drawnAlike();
    EXPECT_TRUE(layer->Copied());

    // A change shows within a drawing.
    Named("apart")->setProperty("tint", QColor(Qt::blue));
    Named("held")->setProperty("tint", QColor(Qt::blue));
    RunFrames(1);
    Stage::Window()->grabWindow();
    EXPECT_LE(differs(), 2);

    // While it moves, and where it rests between pixels, it is drawn as any other item; back on whole pixels, it is
    // copied again without a drawing that looks otherwise.
    Named("still")->setX(Named("still")->x() + 0.4);
    RunFrames(1);
    EXPECT_FALSE(layer->Copying());
    RunFrames(3);
    EXPECT_FALSE(layer->Copying());
    Named("still")->setX(Named("still")->x() - 0.4);
    drawnAlike();
    EXPECT_TRUE(layer->Copied());
}

TEST_F(Kit, ButtonClicksOnlyWhenPressedAndReleasedInside)
{
    Load(R"(Button { width: 900; height: 900; onClicked: log += "under " }
            Button { objectName: "button"; width: 100; height: 100; onClicked: log += "click " }
            Blocker { x: 200; width: 100; height: 100 })");
    Tap({50, 50});
    EXPECT_EQ(TakeLog(), "click");
    Drag({{50, 50}, {500, 50}});
    Tap({250, 50});
    EXPECT_EQ(TakeLog(), "");

    auto* button = Named<Button>("button");
    Mouse(QEvent::MouseButtonPress, {50, 50});
    EXPECT_TRUE(button->pressed());
    button->interactable = false;
    Mouse(QEvent::MouseButtonRelease, {50, 50});
    Tap({50, 50});
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Kit, DraggingAListDoesNotClickItsButtons)
{
    Load(R"(ScrollList { objectName: "list"; width: 400; height: 400; model: 5
                delegate: Button { width: 400; height: 390; onClicked: root.log += "click " } })");
    Tap({50, 300});
    EXPECT_EQ(TakeLog(), "click");
    Drag({{50, 300}, {50, 260}, {50, 220}, {50, 180}, {50, 140}});
    EXPECT_EQ(TakeLog(), "");
    EXPECT_GT(Named("list")->property("contentY").toReal(), 0);
}

TEST_F(Kit, TouchAreaHearsAFingerButNoHoveringMouse)
{
    Load(R"(TouchArea { width: 100; height: 100; onEntered: log += "in "; onExited: log += "out "
                        onPressed: log += "down "; onReleased: log += "up " }
            Blocker { objectName: "cover"; anchors.fill: parent; visible: false })");
    Mouse(QEvent::MouseMove, {50, 50});
    EXPECT_EQ(TakeLog(), "");
    Tap({50, 50});
    EXPECT_EQ(TakeLog(), "in down up out");

    const QList<QPointF> across{{300, 50}, {60, 50}, {40, 50}, {40, 300}};
    Drag(across);
    EXPECT_EQ(TakeLog(), "in out");
    Named("cover")->setVisible(true);
    Drag(across);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Kit, KeyPressesOnlyWhatATapThereWould)
{
    Load(R"(GameButton { objectName: "deal"; text: "DEAL"; onClicked: log += "deal "
                         KeyTap { keys: [Qt.Key_Space, Qt.Key_Return] } }
            TextField { objectName: "field"; x: 600; width: 400 }
            Button { objectName: "cover"; width: 200; height: 200; visible: false; onClicked: log += "cover " }
            PopupFrame { objectName: "popup"; visible: false; onCloseClicked: log += "close "
                GameButton { objectName: "ok"; text: "OK"; onClicked: log += "ok " }
                GameButton { objectName: "later"; y: 200; text: "LATER"; tone: "blue"; onClicked: log += "later " } })");
    auto* deal = Named<Button>("deal");
    Key(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_TRUE(deal->pressed());
    EXPECT_EQ(TakeLog(), "");
    Key(QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(TakeLog(), "deal");

    deal->interactable = false;
    Key(Qt::Key_Space);
    EXPECT_FALSE(deal->pressed());
    EXPECT_EQ(TakeLog(), "");
    deal->interactable = true;

    // A key is no tap on whatever lies over its button.
    Named("cover")->setVisible(true);
    Key(Qt::Key_Space);
    EXPECT_EQ(TakeLog(), "");
    Named("cover")->setVisible(false);

    // Nor is it while the mouse is held down: that finger is the one there is.
    Mouse(QEvent::MouseButtonPress, {1500, 900});
    Key(Qt::Key_Space);
    Mouse(QEvent::MouseButtonRelease, {1500, 900});
    EXPECT_EQ(TakeLog(), "");

    // Under a popup the covered button takes no key, and Enter is the popup's main button's alone.
    Named("popup")->setVisible(true);
    RunFrames(1);
    Key(Qt::Key_Space);
    Key(Qt::Key_Return);
    EXPECT_EQ(TakeLog(), "ok");
    // Two buttons of the main action leave Enter nothing to choose.
    Named("later")->setProperty("tone", "gold");
    Key(Qt::Key_Return);
    EXPECT_EQ(TakeLog(), "");
    Named("popup")->setVisible(false);
    RunFrames(1);

    // Typing in a field presses nothing.
    Named("field")->property("input").value<QQuickItem*>()->forceActiveFocus();
    Key(Qt::Key_Space);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(Named("field")->property("text").toString(), " ");
}

// The sheets that stand in for the device's own take Enter on their acceptance, once each time the key goes down: its
// repeats while held press nothing more, nor does a key held since before the sheet opened, and an acceptance that
// cannot be given takes none.
TEST_F(Kit, SheetTakesEnterOncePerPress)
{
    Load(R"(GameButton { objectName: "deal"; text: "DEAL"; onClicked: log += "deal "
                         KeyTap { keys: [Qt.Key_Return, Qt.Key_Enter] } }
            SandboxFrame { objectName: "sheet"; visible: false; confirm: "ALLOW"; decline: "LATER"
                           onAnswered: confirmed => log += confirmed + " " })");
    const auto repeats = [](int key) {
        for (int i = 0; i < 3; ++i) {
            for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                QKeyEvent event(type, key, Qt::NoModifier, {}, true);
                QCoreApplication::sendEvent(Stage::Window(), &event);
            }
            RunFrames(1);
        }
    };
    auto* sheet = Named("sheet");

    Key(QEvent::KeyPress, Qt::Key_Return);
    sheet->setVisible(true);
    RunSeconds(1);
    repeats(Qt::Key_Return);
    Key(QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_FALSE(TakeLog().contains("true"));

    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        Key(QEvent::KeyPress, key);
        repeats(key);
        Key(QEvent::KeyRelease, key);
        EXPECT_EQ(TakeLog(), "true");
    }

    sheet->setProperty("canConfirm", false);
    Key(Qt::Key_Return);
    EXPECT_EQ(TakeLog(), "");
    // Held while it could not be given, the key gives it neither by repeating nor by coming up.
    Key(QEvent::KeyPress, Qt::Key_Return);
    sheet->setProperty("canConfirm", true);
    repeats(Qt::Key_Return);
    Key(QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_EQ(TakeLog(), "");
}

// Where the top row's digits are typed with Shift, 1 still comes with it, and the key may come up as another one once
// Shift is let go: the key on the keyboard is what lifts the finger.
TEST_F(Kit, KeyTypedWithShiftPressesAsTheKeyAlone)
{
    Load(R"(GameButton { objectName: "card"; text: "1"; onClicked: log += "card "
                         KeyTap { keys: [Qt.Key_1] } })");
    constexpr quint32 TOP_ROW_1 = 10;
    const auto send = [&](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers, TOP_ROW_1, 0, 0);
        QCoreApplication::sendEvent(Stage::Window(), &event);
        RunFrames(1);
    };
    send(QEvent::KeyPress, Qt::Key_1, Qt::ShiftModifier);
    EXPECT_TRUE(Named<Button>("card")->pressed());
    send(QEvent::KeyRelease, Qt::Key_Ampersand, Qt::NoModifier);
    EXPECT_FALSE(Named<Button>("card")->pressed());
    EXPECT_EQ(TakeLog(), "card");

    // Other modifiers make another command of the key, which presses nothing.
    send(QEvent::KeyPress, Qt::Key_1, Qt::ControlModifier);
    send(QEvent::KeyRelease, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Kit, ControlsReportWhatWasChosen)
{
    Load(R"(Tabs { width: 600; titles: ["A", "B"]; onSelected: index => log += "tab" + index + " " }
            Switch { x: 700; checked: true; onToggled: on => log += on + " " }
            DropDown { objectName: "drop"; x: 1000; options: ["A", "B"]; onSelected: index => log += "option" + index })");
    Tap({450, 50});
    Tap({750, 50});
    Tap({1100, 50});
    RunSeconds(0.5);
    Tap({1100, 260});
    EXPECT_EQ(TakeLog(), "tab1 false option1");
    EXPECT_FALSE(Named("drop")->property("open").toBool());
}

TEST_F(Kit, PlayerRunsOneClipAtATimeAndStopsWhenHidden)
{
    Load(R"(AnimationPlayer { id: player; objectName: "player"; onFinished: name => log += name + "-end "
                Clip { name: "A"; PauseAnimation { duration: 500 } ScriptAction { script: log += "A-key " } }
                Clip { name: "B"; PauseAnimation { duration: 500 } }
                Clip { name: "Lead"; PauseAnimation { duration: 100 } ScriptAction { script: player.Play("B") } } })");
    auto* player = Named<AnimationPlayer>("player");
    player->Play("A");
    RunSeconds(0.4);
    player->Play("A");
    RunSeconds(0.4);
    EXPECT_EQ(TakeLog(), "");
    RunSeconds(0.2);
    EXPECT_EQ(TakeLog(), "A-key A-end");

    player->Play("A");
    player->Play("Lead");
    RunSeconds(1);
    EXPECT_EQ(TakeLog(), "B-end");

    player->Play("A");
    root->setVisible(false);
    RunSeconds(1);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_NONFATAL_FAILURE(player->Play("C"), "no animation clip");

    player->initial = "B";
    root->setVisible(true);
    EXPECT_EQ(player->current(), "B");
}

// Any warning fails it. FELMARSH_SHEETS names a folder in which to keep the pictures.
TEST_F(Kit, GalleryDraws)
{
    root = Stage::Instantiate(QUrl::fromLocalFile(TESTS_FOLDER "/KitGallery.qml"), Stage::PersistentLayer());
    const QString folder = qEnvironmentVariable("FELMARSH_SHEETS");
    for (const bool popup : {false, true}) {
        root->setProperty("popup", popup);
        RunSeconds(2.5);
        const QImage sheet = Stage::Window()->grabWindow();
        EXPECT_FALSE(sheet.allGray());
        if (!folder.isEmpty()) {
            EXPECT_TRUE(sheet.save(QDir(folder).filePath(popup ? "kit-popup.png" : "kit.png")));
        }
    }
}

} // namespace
