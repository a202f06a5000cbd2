// The in-window toast (shown, replaced, faded, announced) and the empty state.

#include "design/FakeDesktop.h"
#include "design/ZVButton.h"
#include "design/ZVEmptyState.h"
#include "design/ZVLabel.h"
#include "design/ZVLanguage.h"
#include "design/ZVLayer.h"
#include "design/ZVTintedView.h"
#include "design/ZVToast.h"
#include "platform/announcer/Announcer.h"
#include "platform/announcer/fake/AnnouncementRecorder.h"

#include "support/Eventually.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

class ToastTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto recorder = std::make_unique<AnnouncementRecorder>();
        heard = recorder.get();
        Announcer::useBackend(std::move(recorder));
        window = std::make_unique<QWidget>();
        window->resize(400, 200);
        window->show();
    }
    void TearDown() override {
        Announcer::useBackend(nullptr);
        ZVLanguage::setArabic(false);
    }

    QWidget* card() const { return window->findChild<QWidget*>(ZVToast::cardID); }
    QLabel* textOf(QWidget* card) const {
        for (QLabel* label : card->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                return label;
        }
        return nullptr;
    }

    FakeDesktop desktop;
    AnnouncementRecorder* heard = nullptr;
    std::unique_ptr<QWidget> window;
};

TEST_F(ToastTest, WithoutAWindowNothingShowsAndNothingIsSaid) {
    ZVToast::show(QStringLiteral("Copied"));
    EXPECT_EQ(ZVToast::showing(nullptr), 0);
    EXPECT_TRUE(heard->texts().isEmpty());
}

TEST_F(ToastTest, ANewToastReplacesTheOneOnShow) {
    ZVToast::show(QStringLiteral("Copied"), QStringLiteral("checkmark.circle.fill"), ZV::ok(), window.get());
    ZVToast::show(QStringLiteral("Saved"), QStringLiteral("checkmark.circle.fill"), ZV::ok(), window.get());
    EXPECT_EQ(ZVToast::showing(window.get()), 1);
    EXPECT_EQ(textOf(card())->text(), QStringLiteral("Saved"));
    EXPECT_EQ(heard->texts(), (QStringList{QStringLiteral("Copied"), QStringLiteral("Saved")}));
    EXPECT_EQ(heard->announcements().back().source, card());
}

TEST_F(ToastTest, TheCardRisesInStaysAndFadesAway) {
    ZVToast::show(QStringLiteral("Copied"), QStringLiteral("checkmark.circle.fill"), ZV::ok(), window.get(),
                  0.05);
    QWidget* shown = card();
    ASSERT_NE(shown, nullptr);
    ZVLayer* layer = ZVLayer::existing(shown);
    const ZVAnimation* rise = layer->animation(QStringLiteral("zv.stagger"));
    ASSERT_NE(rise, nullptr);
    EXPECT_EQ(rise->from.value<QTransform>(), QTransform::fromTranslate(0, 14));

    ASSERT_TRUE(eventually([&] { return layer->animation(QStringLiteral("opacity")) != nullptr; }));
    EXPECT_DOUBLE_EQ(layer->animation(QStringLiteral("opacity"))->duration, 0.28);
    EXPECT_DOUBLE_EQ(layer->opacity(), 0);
    EXPECT_EQ(ZVToast::showing(window.get()), 1);  // still there while it fades
    ZVLayer::skipTime(0.3);
    EXPECT_TRUE(eventually([&] { return ZVToast::showing(window.get()) == 0; }));
}

TEST_F(ToastTest, UnderReducedMotionTheToastNeitherRisesNorFades) {
    desktop.source->setReducesMotion(true);
    ZVToast::show(QStringLiteral("Copied"), QStringLiteral("checkmark.circle.fill"), ZV::ok(), window.get(),
                  0.05);
    ZVLayer* layer = ZVLayer::existing(card());
    EXPECT_TRUE(layer == nullptr || layer->animationKeys().isEmpty());
    EXPECT_TRUE(eventually([&] { return ZVToast::showing(window.get()) == 0; }));
}

TEST_F(ToastTest, AnArabicToastShowsArabicDigitsButIsSpokenAsGiven) {
    ZVLanguage::setArabic(true);
    ZVToast::show(QStringLiteral("نُسخت 3 أوامر"), QStringLiteral("checkmark.circle.fill"), ZV::ok(),
                  window.get());
    EXPECT_EQ(textOf(card())->text(), QStringLiteral("نُسخت ٣ أوامر"));
    EXPECT_EQ(heard->texts(), QStringList{QStringLiteral("نُسخت 3 أوامر")});
}

TEST_F(ToastTest, AnUnknownSymbolLeavesTheTextAlone) {
    ZVToast::show(QStringLiteral("Copied"), QStringLiteral("no.such.symbol"), ZV::ok(), window.get());
    QWidget* shown = card();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(textOf(shown)->text(), QStringLiteral("Copied"));
    for (QLabel* label : shown->findChildren<QLabel*>())
        EXPECT_TRUE(label->pixmap().isNull());
}

TEST_F(ToastTest, TheCardStaysCentredAboveTheBottomWhenTheWindowResizes) {
    ZVToast::show(QStringLiteral("Copied"), QStringLiteral("checkmark.circle.fill"), ZV::ok(), window.get());
    window->resize(600, 300);
    QCoreApplication::processEvents();
    EXPECT_NEAR(card()->geometry().center().x(), 300, 1);
    EXPECT_EQ(300 - (card()->geometry().bottom() + 1), 20);
}

class EmptyStateTest : public ::testing::Test {
protected:
    std::unique_ptr<ZVEmptyState> make(int width, ZVButton* action = nullptr) {
        auto view = std::make_unique<ZVEmptyState>(
            QStringLiteral("star"), QStringLiteral("No saved prompts yet"),
            QStringLiteral(
                "Prompts you star in the panel appear here, ready to use again in any chat you open."),
            action);
        view->resize(width, 400);
        view->show();
        QCoreApplication::processEvents();
        return view;
    }

    FakeDesktop desktop;
};

TEST_F(EmptyStateTest, LabelsWrapAtTheBlockWidthButNeverWiderThan300) {
    auto wide = make(500);
    EXPECT_EQ(wide->body()->width(), 300);
    EXPECT_GT(wide->body()->height(), wide->body()->fontMetrics().lineSpacing());  // it wraps
    EXPECT_LT(wide->heading()->width(), 300);  // a short heading stays short
    auto narrow = make(200);
    EXPECT_EQ(narrow->body()->width(), 200);
    EXPECT_GT(narrow->body()->height(), wide->body()->height());
}

TEST_F(EmptyStateTest, TheButtonComesAfterA16PointGapAndNothingFollowsTheMessageWithoutOne) {
    auto* action = new ZVButton(QStringLiteral("Write a prompt"), ZVButton::Kind::primary);
    auto with = make(400, action);
    EXPECT_EQ(action->geometry().top() - (with->body()->geometry().bottom() + 1), 16);
    EXPECT_EQ(with->heading()->geometry().top() - (with->badge()->geometry().bottom() + 1), 14);
    EXPECT_EQ(with->body()->geometry().top() - (with->heading()->geometry().bottom() + 1), 10);

    auto without = make(400);
    EXPECT_EQ(without->action(), nullptr);
    // The block is centred: as much room above the badge as below the message.
    const int above = without->badge()->geometry().top();
    const int below = without->height() - (without->body()->geometry().bottom() + 1);
    EXPECT_NEAR(above, below, 1);
}

}  // namespace
