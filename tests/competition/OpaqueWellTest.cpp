#include "platform/scene/Component.h"
#include "platform/scene/Stage.h"
#include "support/TestStage.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

// A lawn beneath a panel, and on the panel a well with a red mark beneath it. `where` puts the well on the panel or
// beside it, over the same place.
constexpr auto SCENE = R"(
    import Felmarsh.Competition
    Item {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#30c060" }
        Plate {
            id: panel
            objectName: "panel"
            x: 100; y: 60; width: 900; height: 600
            finish: Plate.Framed; tone: "violet"; radius: 40
            Rectangle { objectName: "mark"; x: 160; y: 180; width: 200; height: 100; color: "red" }
        }
        Item { id: beside; x: 100; y: 60; width: 900; height: 600 }
        Well {
            objectName: "well"
            parent: %1
            x: 60; y: 80; width: 400; height: 300
            OpaqueWell { objectName: "opaque"; anchors.fill: parent; panel: panel }
        }
    })";

// The largest difference of a channel between two pictures.
int Difference(const QImage& one, const QImage& other)
{
    int most = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            most = std::max(
                {most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return most;
}

class OpaqueWells : public testing::Test {
protected:
    void SetUp() override { Stage::Window()->show(); }
    void TearDown() override
    {
        if (root)
            Destroy(root);
        RunFrames(1);
    }

    void Load(const char* where, qreal panelOpacity)
    {
        root = LoadQml(QString(SCENE).arg(where));
        Named("panel")->setOpacity(panelOpacity);
        RunFrames(2);
    }
    QQuickItem* Named(const char* name) const { return root->findChild<QQuickItem*>(name); }
    // The window with the opaque well shown or left out.
    QImage Drawn(bool opaque) const
    {
        Named("opaque")->setVisible(opaque);
        RunFrames(2);
        return Stage::Window()->grabWindow().convertToFormat(QImage::Format_RGB32);
    }

    QQuickItem* root = nullptr;
};

// Blending and painting round a little differently; a tenth of the red mark is far more.
constexpr int ROUNDING = 2;

// Also in windows smaller than the layout, where the well's edges fall between screen pixels.
TEST_F(OpaqueWells, LookAsTheWellDoesOnItsPanel)
{
    const QSize before = Stage::Window()->size();
    for (const QSize size : {before, QSize(1280, 720), QSize(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        Stage::Window()->resize(size);
        Load("panel", 1);
        Named("mark")->setVisible(false);
        EXPECT_LE(Difference(Drawn(true), Drawn(false)), ROUNDING);
        Destroy(std::exchange(root, nullptr));
    }
    Stage::Window()->resize(before);
}

// What lies beneath the well on the panel is hidden, as only the panel is painted beneath it, and that is what keeps
// the renderer from drawing it. So it is drawn only where nothing above it is see-through, and it is painted only on
// its panel.
TEST_F(OpaqueWells, HideWhatLiesBeneathThemOnlyWhereThePanelIsOpaque)
{
    struct Case {
        const char* where;
        qreal panelOpacity;
        bool hidesTheMark;
    };
    for (const auto& [where, panelOpacity, hidesTheMark] : {
             Case{"panel", 1, true},
             Case{"panel", 0.5, false},
             Case{"beside", 1, false},
         }) {
        SCOPED_TRACE(testing::Message() << where << " at " << panelOpacity);
        Load(where, panelOpacity);
        const int difference = Difference(Drawn(true), Drawn(false));
        if (hidesTheMark)
            EXPECT_GT(difference, 25);
        else
            EXPECT_LE(difference, ROUNDING);
        Destroy(std::exchange(root, nullptr));
    }
}

// As a scene is torn down, a panel or a well may be destroyed while the other lives, as a popup's panel is whose
// figures lie on it from elsewhere. The opaque well lets go of it as soon as it starts to go, since it no longer is a
// plate then; only the sanitizers see that it did not.
TEST_F(OpaqueWells, LetGoOfAPanelOrAWellAsItIsDestroyed)
{
    for (const char* destroyed : {"panel", "well"}) {
        SCOPED_TRACE(destroyed);
        Load("panel", 1);
        delete Named(destroyed);
        RunFrames(2);
        Destroy(std::exchange(root, nullptr));
    }
}

} // namespace
