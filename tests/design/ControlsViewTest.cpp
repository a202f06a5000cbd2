// How the buttons, icon buttons, chips and rows answer the pointer: hover
// shades, press springs, clicks, the disabled look, and the reduce-motion
// forms that end in their final state at once.

#include "design/FakeDesktop.h"
#include "design/ZVButton.h"
#include "design/ZVChip.h"
#include "design/ZVDots.h"
#include "design/ZVIconButton.h"
#include "design/ZVLabel.h"
#include "design/ZVLayer.h"
#include "design/ZVMotion.h"
#include "design/ZVPaintedView.h"
#include "design/ZVRow.h"
#include "design/ZVTintedView.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

bool near(const QTransform& a, const QTransform& b) {
    const qreal e = 1e-3;
    return std::abs(a.m11() - b.m11()) < e && std::abs(a.m22() - b.m22()) < e &&
           std::abs(a.dx() - b.dx()) < e && std::abs(a.dy() - b.dy()) < e;
}

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(420, 200);
        line = new QHBoxLayout(window.get());
    }

    // Places the control in the shown window.
    template <typename Control>
    Control* place(Control* control) {
        line->addWidget(control, 0, Qt::AlignCenter);
        window->show();
        QCoreApplication::processEvents();
        return control;
    }

    void pointAt(QWidget* widget) { QTest::mouseMove(widget, widget->rect().center()); }
    void pointAway() { QTest::mouseMove(window.get(), QPoint(2, 2)); }

    static ZVLayer* layerOf(QWidget* widget) { return ZVLayer::existing(widget); }
    static QColor fill(QWidget* widget) { return layerOf(widget)->backgroundColor(); }
    static QTransform scaledBy(QWidget* widget, qreal factor) {
        return ZVMotion::scaleAbout(QRectF(widget->rect()).center(), factor);
    }

    FakeDesktop desktop;
    std::unique_ptr<QWidget> window;
    QHBoxLayout* line = nullptr;
};

TEST_F(ControlsTest, ButtonsShadeWhileHoveredByKind) {
    struct Case {
        ZVButton::Kind kind;
        const ZVColor& ink;
        const ZVColor& hoveredInk;
        QColor rest;
        QColor hovered;
    };
    const Case cases[] = {
        {ZVButton::Kind::primary, ZV::onAccent(), ZV::onAccent(), ZV::accent().light(),
         ZV::accentHover().light()},
        {ZVButton::Kind::secondary, ZV::text(), ZV::text(), ZV::fill().light(), ZV::press().light()},
        {ZVButton::Kind::quiet, ZV::text2(), ZV::text(), Qt::transparent, ZV::hover().light()},
        {ZVButton::Kind::danger, ZV::danger(), ZV::danger(), Qt::transparent,
         ZV::danger().withAlpha(0.12).light()},
    };
    for (const Case& c : cases) {
        auto* button = place(new ZVButton(QStringLiteral("Save"), c.kind));
        pointAway();
        EXPECT_EQ(fill(button), c.rest);
        EXPECT_EQ(button->ink(), c.ink.light());
        pointAt(button);
        EXPECT_TRUE(button->isHovering());
        EXPECT_EQ(fill(button), c.hovered);
        EXPECT_EQ(button->ink(), c.hoveredInk.light());
        // The shade eases in over 0.12 s.
        const ZVAnimation* ease = layerOf(button)->animation(QStringLiteral("zv.hover"));
        ASSERT_NE(ease, nullptr);
        EXPECT_DOUBLE_EQ(ease->duration, 0.12);
        pointAway();
        EXPECT_FALSE(button->isHovering());
        EXPECT_EQ(fill(button), c.rest);
        delete button;
    }
}

TEST_F(ControlsTest, APressedButtonSpringsSmallerAndBackThenActs) {
    auto* button = place(new ZVButton(QStringLiteral("Send"), ZVButton::Kind::primary));
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    ZVLayer* layer = layerOf(button);

    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_TRUE(near(layer->transform(), scaledBy(button, 0.97)));
    ASSERT_NE(layer->animation(QStringLiteral("zv.scale")), nullptr);
    EXPECT_EQ(layer->animation(QStringLiteral("zv.scale"))->timing, ZVAnimation::Timing::spring);
    ZVLayer::skipTime(2);
    EXPECT_TRUE(near(layer->presentationTransform(), scaledBy(button, 0.97)));

    QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(clicked.count(), 1);
    ZVLayer::skipTime(2);
    EXPECT_TRUE(near(layer->presentationTransform(), QTransform()));
}

TEST_F(ControlsTest, UnderReducedMotionAPressChangesTheScaleAtOnce) {
    desktop.source->setReducesMotion(true);
    auto* button = place(new ZVButton(QStringLiteral("Send")));
    auto* icon = place(new ZVIconButton(QStringLiteral("doc.on.doc"), QStringLiteral("Copy")));
    auto* chip = place(new ZVChip(QStringLiteral("Formal")));
    const std::pair<QWidget*, qreal> pressed[] = {{button, 0.97}, {icon, 0.94}, {chip, 0.96}};
    for (const auto& [control, factor] : pressed) {
        QTest::mousePress(control, Qt::LeftButton, {}, control->rect().center());
        EXPECT_TRUE(layerOf(control)->animationKeys().isEmpty());
        EXPECT_TRUE(near(layerOf(control)->presentationTransform(), scaledBy(control, factor)));
        QTest::mouseRelease(control, Qt::LeftButton, {}, control->rect().center());
        EXPECT_TRUE(near(layerOf(control)->presentationTransform(), QTransform()));
    }
    // The hover shade jumps too.
    pointAt(button);
    EXPECT_EQ(layerOf(button)->animation(QStringLiteral("zv.hover")), nullptr);
}

TEST_F(ControlsTest, ADisabledButtonIsFaintAndNeitherLightsNorActs) {
    auto* button = place(new ZVButton(QStringLiteral("Send"), ZVButton::Kind::quiet));
    auto* icon = place(new ZVIconButton(QStringLiteral("doc.on.doc"), QStringLiteral("Copy")));
    pointAt(button);
    ASSERT_TRUE(button->isHovering());
    for (QAbstractButton* control :
         {static_cast<QAbstractButton*>(button), static_cast<QAbstractButton*>(icon)}) {
        control->setEnabled(false);
        EXPECT_DOUBLE_EQ(layerOf(control)->opacity(), 0.4);
    }
    // A hover from before is still cleared on leaving.
    pointAway();
    EXPECT_FALSE(button->isHovering());

    QSignalSpy clicked(icon, &QAbstractButton::clicked);
    pointAt(icon);
    EXPECT_FALSE(icon->isHovering());
    QTest::mouseClick(icon, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(near(layerOf(icon)->transform(), QTransform()));

    icon->setEnabled(true);
    EXPECT_DOUBLE_EQ(layerOf(icon)->opacity(), 1.0);
}

TEST_F(ControlsTest, IconButtonsSizeTheirSymbolAndCornersByDiameter) {
    EXPECT_EQ(ZVIconButton::symbolSize(28), 15);
    EXPECT_EQ(ZVIconButton::symbolSize(32), 17);
    EXPECT_EQ(ZVIconButton::radius(28), 7);
    EXPECT_EQ(ZVIconButton::radius(31.9), 7);
    EXPECT_EQ(ZVIconButton::radius(32), 9);
    auto* icon = place(new ZVIconButton(QStringLiteral("doc.on.doc"), QStringLiteral("Copy")));
    EXPECT_EQ(icon->toolTip(), QStringLiteral("Copy"));
    EXPECT_EQ(icon->accessibleName(), QStringLiteral("Copy"));
    EXPECT_TRUE(icon->hasSymbol());
    auto* unknown = place(new ZVIconButton(QStringLiteral("no.such.symbol"), QStringLiteral("Nothing")));
    EXPECT_FALSE(unknown->hasSymbol());
}

TEST_F(ControlsTest, ALitIconButtonKeepsItsColoursAndATintShowsOnlyAtRest) {
    auto* icon = place(new ZVIconButton(QStringLiteral("mic.fill"), QStringLiteral("Dictate")));
    icon->setTint(ZV::accent());
    EXPECT_EQ(icon->ink(), ZV::accent().light());
    pointAt(icon);
    EXPECT_EQ(icon->ink(), ZV::text().light());
    EXPECT_EQ(fill(icon), ZV::hover().light());

    icon->setLit(true);
    EXPECT_EQ(icon->ink(), ZV::accentText().light());
    EXPECT_EQ(fill(icon), ZV::accentSoft().light());
    pointAway();
    EXPECT_EQ(icon->ink(), ZV::accentText().light());

    // Assistive technology reads the lit state as checked; a click leaves it to the owner.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(icon);
    ASSERT_NE(access, nullptr);
    EXPECT_TRUE(access->state().checked);
    QTest::mouseClick(icon, Qt::LeftButton);
    EXPECT_TRUE(icon->isLit());
    icon->setLit(false);
    EXPECT_FALSE(access->state().checked);
    EXPECT_EQ(icon->ink(), ZV::accent().light());
}

TEST_F(ControlsTest, AChipTogglesOnlyWhenItsOwnerSaysSo) {
    auto* chip = place(new ZVChip(QStringLiteral("Formal")));
    QObject::connect(chip, &QAbstractButton::clicked, chip, [chip] { chip->setOn(!chip->isOn()); });
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(chip);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::CheckBox);

    EXPECT_EQ(fill(chip), ZV::fill().light());
    EXPECT_EQ(chip->ink(), ZV::text2().light());
    QTest::mouseClick(chip, Qt::LeftButton);
    EXPECT_TRUE(chip->isOn());
    EXPECT_TRUE(access->state().checked);
    // On stays on while hovered.
    pointAt(chip);
    EXPECT_EQ(fill(chip), ZV::accentSoft().light());
    EXPECT_EQ(chip->ink(), ZV::accentText().light());
    QTest::mouseClick(chip, Qt::LeftButton);
    EXPECT_FALSE(chip->isOn());
    EXPECT_EQ(fill(chip), ZV::hover().light());
    EXPECT_EQ(chip->ink(), ZV::text().light());

    // Without an owner's handler a click changes nothing.
    auto* loose = place(new ZVChip(QStringLiteral("Casual"), QStringLiteral("sparkles")));
    QTest::mouseClick(loose, Qt::LeftButton);
    EXPECT_FALSE(loose->isOn());
    EXPECT_EQ(loose->height(), 26);
    EXPECT_EQ(place(new ZVChip(QStringLiteral("Odd"), QStringLiteral("no.such.symbol")))->hasSymbol(), false);
}

TEST_F(ControlsTest, ARowCallsBackOnlyForAReleaseInsideIt) {
    auto* row = place(new ZVRow(QStringLiteral("star"), QStringLiteral("Library"),
                                QStringLiteral("Templates"), QStringLiteral("24")));
    row->setFixedWidth(240);
    QCoreApplication::processEvents();
    QStringList order;
    row->onClick = [&] { order << QStringLiteral("onClick"); };
    QObject::connect(row, &QAbstractButton::clicked, row, [&] { order << QStringLiteral("clicked"); });

    QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
    EXPECT_EQ(order, (QStringList{QStringLiteral("onClick"), QStringLiteral("clicked")}));
    EXPECT_NE(layerOf(row)->animation(QStringLiteral("zv.scale")), nullptr);  // the short press

    ZVLayer::skipTime(2);
    order.clear();
    QTest::mousePress(row, Qt::LeftButton, {}, row->rect().center());
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(row->width() + 30, row->height() / 2));
    EXPECT_TRUE(order.isEmpty());
    EXPECT_EQ(layerOf(row)->animation(QStringLiteral("zv.scale")), nullptr);
}

TEST_F(ControlsTest, ARowShowsItsDetailOnlyWhenGivenAndIsNamedForIt) {
    auto* full =
        place(new ZVRow(QStringLiteral("star"), QStringLiteral("Library"), QStringLiteral("Templates")));
    auto* bare = place(new ZVRow(QStringLiteral("star"), QStringLiteral("History")));
    EXPECT_EQ(full->accessibleName(), QStringLiteral("Library, Templates"));
    EXPECT_EQ(bare->accessibleName(), QStringLiteral("History"));
    EXPECT_GE(full->height(), 44);
    EXPECT_GE(bare->height(), 32);
    EXPECT_FALSE(bare->detailLabel()->isVisible());
    EXPECT_FALSE(bare->trailingLabel()->isVisible());
    EXPECT_EQ(bare->symbolView()->size(), QSize(18, 18));

    QPixmap picture(64, 64);
    picture.fill(Qt::red);
    auto* pictured = place(
        new ZVRow(QStringLiteral("star"), QStringLiteral("Claude"), std::nullopt, std::nullopt, picture));
    EXPECT_EQ(pictured->symbolView()->size(), QSize(22, 22));

    // A selected row takes the accent; hovering shades only an unselected one.
    pointAway();
    pointAt(bare);
    EXPECT_EQ(fill(bare), ZV::hover().light());
    bare->setSelected(true);
    EXPECT_EQ(fill(bare), ZV::accentSoft().light());
    EXPECT_EQ(bare->symbolInk(), ZV::accentText().light());
    EXPECT_EQ(bare->titleLabel()->palette().color(QPalette::WindowText), ZV::accentText().light());
    bare->setEnabled(false);
    pointAway();
    pointAt(bare);
    EXPECT_TRUE(bare->isHovering());  // rows do not look at the enabled state
}

TEST_F(ControlsTest, PaintedAndTintedViewsFollowTheAppearance) {
    auto* tinted = place(new ZVTintedView(ZV::accentSoft(), 6));
    int paints = 0;
    auto* painted = place(new ZVPaintedView([&](ZVLayer* layer) {
        ++paints;
        layer->setBackgroundColor(ZV::raised());
    }));
    EXPECT_EQ(layerOf(tinted)->borderWidth(), 0);
    EXPECT_EQ(fill(tinted).alphaF(), ZV::accentSoft().light().alphaF());
    const int before = paints;

    desktop.source->setDark(true);
    EXPECT_NEAR(fill(tinted).alphaF(), 0.18, 0.005);
    EXPECT_EQ(fill(painted), ZV::raised().dark());
    EXPECT_GT(paints, before);

    tinted->setColor(ZV::ok());
    EXPECT_EQ(fill(tinted), ZV::ok().dark());
    desktop.source->setDark(false);
    EXPECT_EQ(fill(tinted), ZV::ok().light());

    const QList<QRectF> dots = ZVDots::dots(QSizeF(40, 8));
    EXPECT_EQ(dots, (QList<QRectF>{QRectF(6, 0, 8, 8), QRectF(16, 0, 8, 8), QRectF(26, 0, 8, 8)}));
}

}  // namespace
