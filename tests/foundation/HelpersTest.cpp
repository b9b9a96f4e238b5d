/*
 * Checks the small helpers for text records, short numbers, seeded shuffles, lists, scrolling,
 * items and asset bundles. Most tests compare plain return values, with cases picked at the
 * limits: empty text, an index outside the list, a number about to change its unit. The scrolling
 * and item tests work on QML items loaded for them, and the bundle test runs a frame to let its
 * callback arrive. Several tests reuse one list or item from step to step, so the order of their
 * lines matters.
 */
#include "foundation/helpers/AssetBundleExtension.h"
#include "foundation/helpers/ItemExtensions.h"
#include "foundation/helpers/ListExtension.h"
#include "foundation/helpers/ScrollRectExtension.h"
#include "foundation/helpers/ShuffleExtension.h"
#include "foundation/text/KXSerialize.h"
#include "foundation/text/NumberExtensions.h"
#include "support/TestStage.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(KXSerialize, WritesRecordsAndLists)
{
    using namespace KXSerialize;
    EXPECT_EQ(Serialize(7, "ab", 2.5), "7;ab;2.5");
    EXPECT_EQ(AppendSerialize("x", "", "y"), "x;;y");
    // A separator is written only once there is text before it, so leading empty values vanish,
    // while the one between x and y above keeps its place.
    EXPECT_EQ(AppendSerialize("", "", 5), "5");
    EXPECT_EQ(Serialize(std::vector{1.5, 2.0, 1e16}, ","), "1.5,2,1E+16");
    // A list of strings drops its empty entries, so a, empty, b does not survive a round trip.
    EXPECT_EQ(Serialize(QStringList{"a", "", "b"}, ","), "a,b");
}

TEST(KXSerialize, KeepsEmptyFieldsAndReportsUnreadableOnes)
{
    using namespace KXSerialize;
    EXPECT_THAT(DeserializeToFields("a;;b", ';'), ElementsAre("a", "", "b"));
    // Empty text gives no fields at all, not one empty field.
    EXPECT_TRUE(DeserializeToFields("", ';').isEmpty());
    // An empty entry reads as 0, but one unreadable entry makes the whole list fail.
    EXPECT_EQ(DeserializeListField<double>("1,,2"), (QList{1.0, 0.0, 2.0}));
    EXPECT_FALSE(DeserializeListField<double>("1,x,2"));
    EXPECT_FALSE(DeserializeField<int>("1.5"));
    // 1e60 is a valid double but lies beyond the range of a float, which ends near 3.4e38.
    EXPECT_FALSE(StringExtension::IsFloat("1e60"));
    // Empty text is an error for Int but 0 for Double, so the two cannot be swapped freely.
    EXPECT_THROW(StringExtension::Int(""), std::invalid_argument);
    EXPECT_EQ(StringExtension::Double(""), 0);
}

TEST(ShortNumberConverter, CutsToOneDecimal)
{
    // Values are first rounded to a whole number, halves going to the even one (2.5 to 2, 3.5 to
    // 4, 1,999,999.5 to 2,000,000). The scaled value is then cut, not rounded, so 999,999 stays
    // 999.9k, and a zero decimal is dropped, as in 1M for 1,034,567. Oc is the last unit; beyond
    // it the number itself grows, with a thousands separator.
    const std::pair<double, const char*> cases[] = {
        {2.5, "2"},          {3.5, "4"},       {-999, "-999"},     {1000, "1k"},          {12345, "12.3k"},
        {999'999, "999.9k"}, {-1500, "-1.5k"}, {1'034'567, "1M"},  {1'999'999.5, "2M"},   {4.5e9, "4.5B"},
        {1e12, "1T"},        {2e27, "2 Oc"},   {1e30, "1,000 Oc"}, {12'999'995, "12.9M"}, {999'999'999, "999.9M"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ShortNumberConverter::FloatToString(value), text) << value;
    // A hundred coins make a dollar: 1,299,999,500 coins are $12,999,995, which is cut to 12.9M.
    EXPECT_EQ(ShortNumberConverter::CoinsToCash(1'299'999'500), "$12.9M");
}

TEST(SeededRandom, KeepsTheSequenceThatLaysOutTheWheel)
{
    SeededRandom random(1);
    // The exact numbers matter, since another generator with the same seed would lay out the lists
    // differently.
    for (const int sample : {534011718, 237820880, 1002897798})
        EXPECT_EQ(random.Sample(), sample);

    // Those samples draw 0 of 4, 0 of 3 and 0 of 2.
    QList list{0, 1, 2, 3};
    // Going from the end, the last, third and second places are each swapped with place 0: 3 1 2
    // 0, then 2 1 3 0, then 1 2 3 0.
    ShuffleExtension::Shuffle(list, 1);
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 0));
}

TEST(ListExtension, StaysWithinTheList)
{
    QList list{1, 2, 3, 4};
    EXPECT_EQ(ListExtension::AtIndexOrDefault(list, 4), 0);
    EXPECT_EQ(ListExtension::AtIndexOrDefault(list, -1), 0);
    EXPECT_EQ(ListExtension::SkipLast(list, 1).back(), 3);
    EXPECT_TRUE(ListExtension::SkipLast(list, 9).empty());
    EXPECT_THAT(ListExtension::Shuffle(list), testing::UnorderedElementsAreArray(list));
    // The keys are 0, 1, 1 and 2, and the first element of each key stays, so 3 is dropped. The
    // expected order also needs Shuffle above to have left the list itself alone.
    EXPECT_THAT(LinqExtension::DistinctBy(list, [](int n) { return n / 2; }), ElementsAre(1, 2, 4));
    EXPECT_THAT(EnumExtension::RandomEnumValue<Qt::Orientation>(), testing::AnyOf(Qt::Horizontal, Qt::Vertical));

    // The argument is an index, not a value: 4 is past the end and removes nothing, then 0 removes
    // the 1, and adding appends a default 0.
    ArrayHelper::DeleteArrayElement(list, 4);
    ArrayHelper::DeleteArrayElement(list, 0);
    ArrayHelper::AddArrayElement(list);
    EXPECT_THAT(list, ElementsAre(2, 3, 4, 0));
}

TEST(ScrollRectExtension, BringsAnElementIntoPlace)
{
    using namespace ScrollRectExtension;
    QQuickItem* view = LoadQml(R"(Flickable { width: 300; height: 300; contentWidth: 1000; contentHeight: 1000
        Item { Item { objectName: "first"; width: 100; height: 100 }
               Item { objectName: "middle"; x: 500; y: 500; width: 100; height: 100 } } })");
    const auto* middle = view->findChild<QQuickItem*>("middle");
    ScrollElementToTopOfView(view, middle);
    EXPECT_DOUBLE_EQ(view->property("contentY").toDouble(), 500);
    // The element's centre is at 550 and half the view is 150, so the content scrolls to 400 on
    // both axes.
    ScrollElementToCenterVertically(view, middle);
    ScrollElementToCenterHorizontally(view, middle, false);
    EXPECT_EQ(CentreIn(middle, view), QPointF(150, 150));
    EXPECT_EQ(GetElementIndexClosestToHorizontalCenter(view), 1);

    // Centring the first element would need 50 - 150 = -100. Without overshoot the position is
    // held at 0, the edge of the content.
    for (const auto& [overshoot, contentX] : {std::pair{false, 0}, {true, -100}}) {
        ScrollElementToCenterHorizontally(view, view->findChild<QQuickItem*>("first"), overshoot);
        EXPECT_DOUBLE_EQ(view->property("contentX").toDouble(), contentX);
    }
}

TEST(ItemExtensions, AddAComponentOnceAndHearAnItemsEvents)
{
    using namespace SceneObjectExtension;
    QQuickItem* item = LoadQml("Item {}");
    const auto* component = AddOrGetComponent<Component>(item);
    EXPECT_EQ(AddOrGetComponent<Component>(item), component);
    DeactivateIfActive(item);
    EXPECT_FALSE(component->ActiveInHierarchy());
    ActivateIfInactive(item);
    EXPECT_TRUE(component->ActiveInHierarchy());

    static int focused = 0;
    EventTriggerExtension::AddEvent(item, QEvent::FocusIn, [] { ++focused; });
    // Both events are sent but only FocusIn has a handler, so the count must end at 1.
    for (const QEvent::Type type : {QEvent::FocusIn, QEvent::FocusOut}) {
        QFocusEvent event(type);
        QCoreApplication::sendEvent(item, &event);
    }
    EXPECT_EQ(focused, 1);
}

TEST(AssetBundleExtension, ReportsABundleThatIsMissing)
{
    // An optional tells a callback that reported false from one that has not run.
    static std::optional<bool> loaded;
    AssetBundleExtension::LoadAsync("missing.rcc", [](bool success) { loaded = success; });
    RunFrames(1);
    EXPECT_EQ(loaded, false);
    EXPECT_FALSE(AssetBundleExtension::IsLoaded("missing.rcc"));
}

} // namespace
