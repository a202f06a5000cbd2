// The score ring: its colour bands, its drawing and what assistive technology hears.

#include "design/FakeDesktop.h"
#include "design/ZV.h"
#include "design/ZVLanguage.h"
#include "design/ZVScoreRing.h"
#include "design/ZVWords.h"

#include <QAccessible>
#include <QImage>
#include <QWidget>

#include <memory>

namespace {

class ScoreRingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZVLanguage::setArabic(false);
        ring = std::make_unique<ZVScoreRing>();
        ring->resize(96, 96);
    }
    void TearDown() override {
        ZVLanguage::setArabic(false);
        ZVScoreRing::setSpoken([](int score) { return QStringLiteral("Score %1 out of 100").arg(score); });
        ZVScoreRing::setNoScore(QStringLiteral("No score yet"));
    }

    QImage picture() const {
        QImage image(ring->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        ring->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    FakeDesktop desktop;
    std::unique_ptr<ZVScoreRing> ring;
};

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

TEST_F(ScoreRingTest, ScoresAreColouredByTheGradeBands) {
    const std::pair<int, const ZVColor*> bands[] = {
        {-5, &ZV::danger()}, {0, &ZV::danger()}, {39, &ZV::danger()}, {40, &ZV::warn()},
        {69, &ZV::warn()},   {70, &ZV::ok()},    {100, &ZV::ok()},    {120, &ZV::ok()},
    };
    for (const auto& [score, colour] : bands) {
        EXPECT_EQ(&ZVScoreRing::color(score), colour) << score;
        ring->setScore(score);
        // Twelve o'clock: where every arc starts.
        EXPECT_PRED2(near, picture().pixelColor(48, 4), colour->light()) << score;
    }
}

TEST_F(ScoreRingTest, TheArcGrowsClockwiseFromTwelveAndStopsAtTheFullCircle) {
    EXPECT_EQ(ZVScoreRing::sweep(25), 90);
    EXPECT_EQ(ZVScoreRing::sweep(100), 360);
    EXPECT_EQ(ZVScoreRing::sweep(120), 360);
    EXPECT_EQ(ZVScoreRing::sweep(-5), 0);

    ring->setScore(30);
    const QImage shot = picture();
    const QColor track = shot.pixelColor(48, 92);                       // six o'clock
    EXPECT_PRED2(near, shot.pixelColor(92, 48), ZV::danger().light());  // three o'clock, inside the arc
    EXPECT_FALSE(near(track, ZV::danger().light()));
    EXPECT_FALSE(near(shot.pixelColor(4, 48), ZV::danger().light()));  // nine o'clock

    // A new ring has only the grey track, and nothing in the middle.
    ZVScoreRing bare;
    bare.resize(96, 96);
    QImage empty(96, 96, QImage::Format_ARGB32);
    empty.fill(Qt::white);
    bare.render(&empty, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_PRED2(near, empty.pixelColor(48, 4), track);
    EXPECT_EQ(empty.pixelColor(48, 48), QColor(Qt::white));
}

TEST_F(ScoreRingTest, AFlatRingDrawsWithItsShorterSide) {
    ring->resize(96, 60);
    ring->setScore(100);
    const QImage shot = picture();
    // side 60: line 4.8, radius 27.6, centred in the 96 × 60 bounds.
    EXPECT_PRED2(near, shot.pixelColor(48, 2), ZV::ok().light());
    EXPECT_PRED2(near, shot.pixelColor(48 + 28, 30), ZV::ok().light());
    EXPECT_EQ(shot.pixelColor(48 + 33, 30), QColor(Qt::white));
    EXPECT_EQ(ring->sizeHint(), QSize(96, 96));
}

TEST_F(ScoreRingTest, AssistiveTechnologyHearsTheScoreOnlyOnceOneIsSet) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(ring.get());
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::ProgressBar);
    EXPECT_TRUE(access->text(QAccessible::Name).isEmpty());

    ring->setScore(72);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Score 72 out of 100"));
    QAccessibleValueInterface* value = access->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 72);
    EXPECT_EQ(value->maximumValue().toInt(), 100);

    ring->setScore(std::nullopt);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("No score yet"));

    // New words reach a ring at its next score, not before.
    ZVScoreRing::setSpoken([](int score) { return QStringLiteral("النتيجة %1 من 100").arg(score); });
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("No score yet"));
    ring->setScore(40);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("النتيجة 40 من 100"));
}

TEST_F(ScoreRingTest, AnArabicInterfaceWritesTheNumberInArabicIndicDigits) {
    ZVLanguage::setArabic(true);
    EXPECT_EQ(ZVLanguage::n(85), QStringLiteral("٨٥"));
    ring->setScore(85);
    const QImage arabic = picture();
    ZVLanguage::setArabic(false);
    ring->update();
    const QImage english = picture();
    // Same ring, different figures in the middle.
    EXPECT_EQ(arabic.copy(0, 0, 96, 20), english.copy(0, 0, 96, 20));
    EXPECT_NE(arabic.copy(28, 28, 40, 40), english.copy(28, 28, 40, 40));
}

}  // namespace
