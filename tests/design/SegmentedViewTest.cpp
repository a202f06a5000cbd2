// The segmented control: what selects, what slides, what tells the owner.

#include "design/FakeDesktop.h"
#include "design/ZVLayer.h"
#include "design/ZVSegmented.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

class SegmentedTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(400, 100);
        auto* box = new QVBoxLayout(window.get());
        control =
            new ZVSegmented({QStringLiteral("Chat"), QStringLiteral("Write"), QStringLiteral("Library")});
        box->addWidget(control, 0, Qt::AlignCenter);
        control->onChange = [this](int index) { changes.push_back({index, control->selected()}); };
        window->show();
        QCoreApplication::processEvents();
    }

    ZVLayer* pill() const { return ZVLayer::existing(control->pill()); }
    const ZVAnimation* slide() const { return pill()->animation(QStringLiteral("zv.slide")); }
    QRect segment(int i) const { return control->buttons().at(i)->geometry(); }
    // Which segments assistive technology reads as selected.
    std::vector<bool> checked() const {
        std::vector<bool> states;
        for (QAbstractButton* button : control->buttons())
            states.push_back(QAccessible::queryAccessibleInterface(button)->state().checked);
        return states;
    }

    FakeDesktop desktop;
    std::unique_ptr<QWidget> window;
    ZVSegmented* control = nullptr;
    // (index passed to onChange, selection at that moment)
    std::vector<std::pair<int, int>> changes;
};

TEST_F(SegmentedTest, StartsOnTheGivenSegmentWithThePillUnderIt) {
    EXPECT_EQ(control->selected(), 0);
    EXPECT_EQ(control->pill()->geometry(), segment(0));
    EXPECT_DOUBLE_EQ(pill()->opacity(), 1);
    EXPECT_EQ(checked(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control->buttons().at(0))->role(),
              QAccessible::RadioButton);
}

TEST_F(SegmentedTest, SelectingSlidesThePillWithTheOvershootingCurveAndTellsNoOne) {
    control->select(2, true);
    EXPECT_EQ(control->selected(), 2);
    EXPECT_EQ(control->pill()->geometry(), segment(2));
    ASSERT_NE(slide(), nullptr);
    EXPECT_DOUBLE_EQ(slide()->duration, 0.2);
    EXPECT_EQ(slide()->timing, ZVAnimation::Timing::bezier);
    EXPECT_EQ(slide()->control1, QPointF(0.2, 0.9));
    EXPECT_EQ(slide()->control2, QPointF(0.25, 1.1));
    // It starts drawn over the first segment and ends on the third.
    const QTransform start = slide()->from.value<QTransform>();
    EXPECT_EQ(start.map(QPointF(0, 0)) + QPointF(segment(2).topLeft()), QPointF(segment(0).topLeft()));
    ZVLayer::skipTime(0.3);
    EXPECT_TRUE(pill()->presentationTransform().isIdentity());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
}

TEST_F(SegmentedTest, ThePillJumpsWhenNotAnimatedOrWhenMotionIsReduced) {
    control->select(1, false);
    EXPECT_EQ(slide(), nullptr);
    EXPECT_EQ(control->pill()->geometry(), segment(1));

    desktop.source->setReducesMotion(true);
    control->select(2, true);
    EXPECT_EQ(slide(), nullptr);
    EXPECT_EQ(control->pill()->geometry(), segment(2));
}

TEST_F(SegmentedTest, SelectingNothingHidesThePillAndTheNextSelectionShowsItAtOnce) {
    control->select(ZVSegmented::none, false);
    EXPECT_DOUBLE_EQ(pill()->opacity(), 0);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));
    control->select(7, false);  // outside the segments: the same
    EXPECT_DOUBLE_EQ(pill()->opacity(), 0);

    control->select(1, true);
    EXPECT_DOUBLE_EQ(pill()->opacity(), 1);
    EXPECT_EQ(slide(), nullptr);
    EXPECT_EQ(control->pill()->geometry(), segment(1));
}

TEST_F(SegmentedTest, AClickSelectsFirstThenTellsTheOwner) {
    QTest::mouseClick(control->buttons().at(2), Qt::LeftButton);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(2, 2));
    EXPECT_NE(slide(), nullptr);
}

TEST_F(SegmentedTest, ResizingRePlacesThePillWithoutSliding) {
    control->select(2, false);
    control->setFixedWidth(control->width() + 90);
    QCoreApplication::processEvents();
    EXPECT_EQ(control->pill()->geometry(), segment(2));
    EXPECT_EQ(slide(), nullptr);
}

TEST_F(SegmentedTest, RepeatedPaintingNeverGrowsASegment) {
    const int width = segment(0).width();
    for (int i = 0; i < 3; ++i) {
        control->select(1, false);
        control->select(0, false);
    }
    desktop.source->setDark(true);
    EXPECT_EQ(segment(0).width(), width);
}

}  // namespace
