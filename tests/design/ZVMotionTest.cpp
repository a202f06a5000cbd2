#include "design/FakeDesktop.h"
#include "design/Motion.h"
#include "design/ZVLayer.h"
#include "design/ZVMotion.h"

#include "support/Eventually.h"

#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

namespace {

class ZVMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        view = new QWidget(window.get());
        view->setGeometry(50, 40, 300, 100);
    }
    void still() { desktop.source->setReducesMotion(true); }

    FakeDesktop desktop;
    std::unique_ptr<QWidget> window;
    QWidget* view = nullptr;
};

QTransform scaleAboutCentre(qreal s) {
    return ZVMotion::scaleAbout({150, 50}, s);
}

bool near(const QTransform& a, const QTransform& b) {
    const qreal e = 1e-3;
    return std::abs(a.m11() - b.m11()) < e && std::abs(a.m22() - b.m22()) < e &&
           std::abs(a.m12() - b.m12()) < e && std::abs(a.m21() - b.m21()) < e &&
           std::abs(a.dx() - b.dx()) < e && std::abs(a.dy() - b.dy()) < e;
}

TEST_F(ZVMotionTest, SpringsComeToRestAtTheirTarget) {
    const double settle = ZVAnimation::settlingDuration(1, 340, 16);
    EXPECT_GT(settle, 0.5);
    EXPECT_LT(settle, 1.5);
    EXPECT_NEAR(ZVAnimation::springTravel(1, 340, 16, settle), 1.0, 0.001);
    EXPECT_GT(ZVAnimation::springTravel(1, 300, 12, 0.15), 1.0);  // the success disc overshoots

    ZVMotion::scale(view, 0.97);
    ZVLayer* layer = ZVLayer::existing(view);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(near(layer->transform(), scaleAboutCentre(0.97)));
    const ZVAnimation* spring = layer->animation(QStringLiteral("zv.scale"));
    ASSERT_NE(spring, nullptr);
    EXPECT_TRUE(near(spring->from.value<QTransform>(), QTransform()));  // from what was on screen
    EXPECT_EQ(spring->timing, ZVAnimation::Timing::spring);
    EXPECT_DOUBLE_EQ(spring->duration, settle);
    ZVLayer::skipTime(settle / 4);
    EXPECT_FALSE(near(layer->presentationTransform(), QTransform()));
    ZVLayer::skipTime(settle);
    EXPECT_TRUE(layer->animationKeys().isEmpty());
    EXPECT_TRUE(near(layer->presentationTransform(), scaleAboutCentre(0.97)));

    ZVMotion::scale(view, 1);
    EXPECT_TRUE(layer->transform().isIdentity());
}

TEST_F(ZVMotionTest, ANewAnimationUnderAKeyReplacesTheRunningOne) {
    ZVLayer* layer = ZVLayer::of(view);
    std::vector<bool> ends;
    ZVAnimation first = ZVAnimation::basic(QStringLiteral("opacity"), 1.0, 0.0, 1.0);
    first.done = [&](bool finished) { ends.push_back(finished); };
    layer->add(QStringLiteral("zv.test"), first);
    ZVLayer::skipTime(0.5);
    EXPECT_NEAR(layer->presentationOpacity(), 0.5, 0.05);

    // The replacement starts from what is on screen.
    ZVAnimation second = ZVAnimation::basic(QStringLiteral("opacity"), QVariant(), 1.0, 1.0);
    second.done = [&](bool finished) { ends.push_back(finished); };
    layer->add(QStringLiteral("zv.test"), second);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(layer->animationKeys(), QStringList{QStringLiteral("zv.test")});
    EXPECT_NEAR(layer->presentationOpacity(), 0.5, 0.05);
    ZVLayer::skipTime(1.01);
    EXPECT_EQ(ends, (std::vector<bool>{false, true}));
    EXPECT_TRUE(layer->animationKeys().isEmpty());

    ZVMotion::press(view);
    ZVMotion::press(view);
    EXPECT_EQ(layer->animationKeys().count(QStringLiteral("zv.scale")), 1);
    EXPECT_FALSE(layer->transform().isIdentity());
    EXPECT_TRUE(QTest::qWaitFor([&] { return layer->transform().isIdentity(); }, 2000));  // back after 0.12 s
}

TEST_F(ZVMotionTest, EntrancesStartWhereThePartsSay) {
    ZVMotion::slideIn(view, ZVMotion::Edge::left);
    ZVLayer* layer = ZVLayer::existing(view);
    auto slideStart = [&] {
        return layer->animation(QStringLiteral("zv.slideIn"))->from.value<QTransform>();
    };
    EXPECT_TRUE(near(slideStart(), QTransform::fromTranslate(-300, 0)));
    ZVMotion::slideIn(view, ZVMotion::Edge::top);
    EXPECT_TRUE(near(slideStart(), QTransform::fromTranslate(0, -100)));

    ZVMotion::lift(view, true);
    EXPECT_TRUE(near(layer->transform(), scaleAboutCentre(1.03) * QTransform::fromTranslate(0, -2)));
    EXPECT_LT(layer->transform().map(QPointF(150, 50)).y(), 50);  // up on screen

    QList<QWidget*> rows;
    for (int i = 0; i < 3; ++i)
        rows << new QWidget(window.get());
    rows.insert(1, nullptr);
    ZVMotion::stagger(rows, 8, 0.1);
    const double delays[] = {0.1, 0, 0.17, 0.205};
    for (int i : {0, 2, 3}) {
        const ZVAnimation* rise = ZVLayer::existing(rows[i])->animation(QStringLiteral("zv.stagger"));
        ASSERT_NE(rise, nullptr);
        EXPECT_NEAR(rise->beginDelay, delays[i], 1e-9);
        EXPECT_TRUE(
            near(ZVLayer::existing(rows[i])->presentationTransform(), QTransform::fromTranslate(0, 8)));
        EXPECT_DOUBLE_EQ(ZVLayer::existing(rows[i])->presentationOpacity(), 0.0);
    }
}

TEST_F(ZVMotionTest, UnderReduceMotionEveryAnimationEndsInItsFinalStateAtOnce) {
    still();
    ZVMotion::press(view);
    ZVLayer* layer = ZVLayer::existing(view);
    EXPECT_TRUE(near(layer->presentationTransform(), scaleAboutCentre(0.97)));
    EXPECT_TRUE(layer->animationKeys().isEmpty());
    ZVMotion::lift(view, false);
    EXPECT_TRUE(layer->presentationTransform().isIdentity());

    layer->setOpacity(0);
    ZVMotion::popIn(view);
    EXPECT_DOUBLE_EQ(layer->presentationOpacity(), 1.0);
    ZVMotion::slideIn(view, ZVMotion::Edge::right);
    ZVMotion::enter(view);
    ZVMotion::stagger({view});
    ZVMotion::shake(view);
    ZVMotion::shimmer(view, true);
    ZVMotion::shimmerText(view, true);
    ZVMotion::pulse(layer, true);
    EXPECT_TRUE(layer->animationKeys().isEmpty());
    EXPECT_TRUE(layer->sublayers().isEmpty());
    EXPECT_EQ(layer->mask(), nullptr);

    bool slidOut = false;
    ZVMotion::slideOut(view, ZVMotion::Edge::bottom, [&] { slidOut = true; });
    EXPECT_TRUE(slidOut);

    bool faded = false;
    ZVMotion::fade(view, 0.3, 5.0, [&] { faded = true; });
    EXPECT_DOUBLE_EQ(layer->presentationOpacity(), 0.3);
    ZVLayer::skipTime(0);
    EXPECT_TRUE(faded);

    auto* field = new QLabel(QStringLiteral("12.5%"), window.get());
    ZVMotion::countUp(field, 80, [](double v) { return QString::number(v) + QLatin1Char('%'); });
    EXPECT_EQ(field->text(), QStringLiteral("80%"));

    ZVMotion::working(view);
    const auto rings = layer->sublayers(QStringLiteral("zv.working"));
    ASSERT_EQ(rings.size(), 2);
    EXPECT_DOUBLE_EQ(rings[1]->strokeEnd(), 1.0);
    EXPECT_TRUE(rings[0]->animationKeys().isEmpty() && rings[1]->animationKeys().isEmpty());
    ZVMotion::stopWorking(view);
    ZVLayer::skipTime(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(layer->sublayers().isEmpty());

    ZVMotion::success(view);
    ASSERT_EQ(layer->sublayers().size(), 1);
    EXPECT_TRUE(layer->sublayers().first()->animationKeys().isEmpty());
    QTest::qWait(600);
    EXPECT_EQ(layer->sublayers().size(), 1);  // still there until 1.2 s
    EXPECT_TRUE(QTest::qWaitFor([&] { return layer->sublayers().isEmpty(); }, 3000));
}

TEST_F(ZVMotionTest, WorkingTwiceLeavesOneRing) {
    ZVMotion::working(view);
    ZVLayer* layer = ZVLayer::existing(view);
    const auto first = layer->sublayers(QStringLiteral("zv.working"));
    ASSERT_EQ(first.size(), 2);
    EXPECT_NE(first[1]->animation(QStringLiteral("trace")), nullptr);
    ZVMotion::working(view);
    EXPECT_EQ(layer->sublayers().size(), 4);
    ZVLayer::skipTime(0.21);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(layer->sublayers().size(), 2);
    EXPECT_EQ(layer->sublayers(QStringLiteral("zv.working")).size(), 2);
    ZVMotion::stopWorking(view);
    ZVLayer::skipTime(0.21);
    EXPECT_TRUE(layer->sublayers().isEmpty());
}

TEST_F(ZVMotionTest, CountUpReadsTheNumberShown) {
    const struct {
        QString shown;
        double start;
    } cases[] = {{QStringLiteral("12.5%"), 12.5},
                 {QStringLiteral("none"), 0},
                 {QStringLiteral("١٢"), 0},
                 {QStringLiteral("1,234"), 1234}};
    for (const auto& c : cases) {
        // A long count: its first steps still show about the start.
        auto* field = new QLabel(c.shown, window.get());
        QList<double> seen;
        ZVMotion::countUp(
            field, 100,
            [&seen](double v) {
                seen << v;
                return QString::number(v);
            },
            200);
        // A busy machine may be late with the first step; the count is long enough not to mind.
        ASSERT_TRUE(eventually([&seen] { return !seen.isEmpty(); }));
        EXPECT_NEAR(seen.first(), c.start, std::abs(100 - c.start) * 0.02 + 0.01) << c.shown.toStdString();
        delete field;
    }
    auto* field = new QLabel(QStringLiteral("40"), window.get());
    ZVMotion::countUp(
        field, 100, [](double v) { return QString::number(v); }, 0.1);
    EXPECT_TRUE(eventually([field] { return field->text() == QStringLiteral("100"); }))
        << field->text().toStdString();
}

TEST_F(ZVMotionTest, SmallEffects) {
    ZVMotion::floating(view, 3);
    ZVLayer* layer = ZVLayer::existing(view);
    EXPECT_DOUBLE_EQ(layer->shadowOpacity(), 1);
    EXPECT_DOUBLE_EQ(layer->shadowRadius(), 32);
    ZVMotion::glow(view, ZV::accent(), 0.8f, 12);
    EXPECT_DOUBLE_EQ(layer->shadowOpacity(), 0);

    ZVMotion::shake(view);
    const ZVAnimation* shaking = layer->animation(QStringLiteral("zv.shake"));
    ASSERT_NE(shaking, nullptr);
    EXPECT_EQ(shaking->keyframes.size(), 6);
    ZVLayer::skipTime(0.064);
    EXPECT_NEAR(layer->presentationTransform().dx(), -7, 1.5);  // the clock runs on meanwhile

    window->show();
    ZVMotion::fly(view, QRectF(0, 0, 10, 10), window.get());
    QWidget* overlay = window->findChildren<QWidget*>().last();
    ZVLayer* picture = ZVLayer::existing(overlay)->sublayers().first();
    EXPECT_DOUBLE_EQ(picture->animation(QStringLiteral("fly.scale"))->to.toDouble(), 0.08);
}

TEST_F(ZVMotionTest, TheLayerDrawsOverTheWidgetsOwnPainting) {
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
    ZVLayer* layer = ZVLayer::of(view);
    layer->setTransform(ZVMotion::scaleAbout({150, 50}, 0.5));
    const QImage shot = window->grab().toImage();
    // The widget now covers only the middle half of its place.
    EXPECT_EQ(shot.pixelColor(50 + 150, 40 + 50).rgb() & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NE(shot.pixelColor(50 + 10, 40 + 10).rgb() & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(ZVMotionTest, AFloatingWidgetCastsItsShadowBelowIt) {
    view->setAutoFillBackground(true);
    ZVMotion::floating(view);
    const QImage shot = window->grab().toImage();
    const QColor under = shot.pixelColor(200, 40 + 100 + 4);
    const QColor above = shot.pixelColor(200, 40 - 10);
    EXPECT_LT(under.lightness(), shot.pixelColor(200, 290).lightness());
    EXPECT_LT(under.lightness(), above.lightness());  // it falls downwards
}

TEST_F(ZVMotionTest, AWidgetMadeWithoutParentDrawsItsLayerOncePlaced) {
    auto* loose = new QWidget();
    loose->resize(40, 40);
    ZVLayer::of(loose)->setBackgroundColor(ZV::rgb(0x00FF00));
    loose->setParent(window.get());
    loose->move(300, 200);
    loose->show();
    EXPECT_EQ(window->grab().toImage().pixelColor(320, 220).rgb() & 0xFFFFFF, 0x00FF00u);
}

TEST_F(ZVMotionTest, MotionFadesTheBackgroundAndStopsBreathingOnGlow) {
    ZVLayer* layer = ZVLayer::of(view);
    Motion::fade(view, ZV::rgb(0xFF0000), 1.0);
    ZVLayer::skipTime(0.5);
    const QColor halfway = layer->presentation(QStringLiteral("backgroundColor")).value<QColor>();
    EXPECT_NEAR(halfway.alphaF(), 0.5, 0.05);
    Motion::fade(view, ZV::rgb(0x0000FF), 1.0);  // starts from where the first one is
    EXPECT_NEAR(layer->presentation(QStringLiteral("backgroundColor")).value<QColor>().redF(), 1.0, 0.05);

    Motion::breathe(view, 0.2, 0.8);
    EXPECT_EQ(layer->animation(QStringLiteral("motion.breathe")), nullptr);  // no shadow, no breath
    layer->setShadowOpacity(0.5);
    Motion::breathe(view, 0.2, 0.8);
    EXPECT_NE(layer->animation(QStringLiteral("motion.breathe")), nullptr);
    Motion::glow(view);
    EXPECT_EQ(layer->animation(QStringLiteral("motion.breathe")), nullptr);

    still();
    Motion::fade(view, ZV::rgb(0x00FF00), 1.0);
    EXPECT_EQ(layer->presentation(QStringLiteral("backgroundColor")).value<QColor>(), ZV::rgb(0x00FF00));
    Motion::flash(view, ZV::rgb(0xFF0000));
    Motion::sweep(view, 8);
    EXPECT_EQ(layer->animation(QStringLiteral("motion.flash")), nullptr);
    EXPECT_TRUE(layer->sublayers().isEmpty());
}

}  // namespace
