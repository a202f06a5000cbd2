#include "design/Backdrop.h"
#include "design/FakeDesktop.h"
#include "design/KeepPainted.h"
#include "design/Look.h"
#include "design/ZV.h"
#include "design/ZVBlend.h"
#include "platform/defaults/Defaults.h"
#include "support/TestEnvironment.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

namespace {

struct TokenCase {
    const char* name;
    const ZVColor& (*token)();
    quint32 light;
    double lightAlpha;
    quint32 dark;
    double darkAlpha;
};

// The light and dark values the interface is drawn in.
const TokenCase tokenCases[] = {
    {"accent", ZV::accent, 0x4F5BFF, 1, 0x5560F5, 1},
    {"accentHover", ZV::accentHover, 0x3F4BF0, 1, 0x6B76FF, 1},
    {"accentSoft", ZV::accentSoft, 0x4F5BFF, 0.10, 0x5560F5, 0.18},
    {"accentText", ZV::accentText, 0x3D49E6, 1, 0x8A93FF, 1},
    {"onAccent", ZV::onAccent, 0xFFFFFF, 1, 0xFFFFFF, 1},
    {"deep", ZV::deep, 0x3D49E6, 1, 0x4A56F0, 1},
    {"background", ZV::background, 0xF4F5F7, 1, 0x0E0F12, 1},
    {"panel", ZV::panel, 0xFFFFFF, 1, 0x15171B, 1},
    {"raised", ZV::raised, 0xFFFFFF, 1, 0x1B1D22, 1},
    {"sunken", ZV::sunken, 0xEEF0F3, 1, 0x111216, 1},
    {"line", ZV::line, 0x111318, 0.08, 0xFFFFFF, 0.07},
    {"line2", ZV::line2, 0x111318, 0.14, 0xFFFFFF, 0.12},
    {"fill", ZV::fill, 0x111318, 0.045, 0xFFFFFF, 0.05},
    {"hover", ZV::hover, 0x111318, 0.06, 0xFFFFFF, 0.07},
    {"press", ZV::press, 0x111318, 0.09, 0xFFFFFF, 0.10},
    {"text", ZV::text, 0x14161B, 1, 0xEDEEF1, 1},
    {"text2", ZV::text2, 0x5A5F6B, 1, 0xA2A6B0, 1},
    {"text3", ZV::text3, 0x80858F, 1, 0x6C707A, 1},
    {"ok", ZV::ok, 0x17A06A, 1, 0x35C08A, 1},
    {"warn", ZV::warn, 0xC98A12, 1, 0xE3A93B, 1},
    {"danger", ZV::danger, 0xE0464F, 1, 0xF0626A, 1},
    {"record", ZV::record, 0xFF3B30, 1, 0xFF3B30, 1},
    {"okText", ZV::okText, 0x0F7A50, 1, 0x35C08A, 1},
    {"warnText", ZV::warnText, 0x96650A, 1, 0xE3A93B, 1},
    {"dangerText", ZV::dangerText, 0xC8323C, 1, 0xF0626A, 1},
    {"shadow", ZV::shadow, 0x111318, 0.16, 0x000000, 0.55},
};

void expectColor(const QColor& actual, quint32 rgb, double alpha, const char* name, const char* mode) {
    EXPECT_EQ(actual.rgb() & 0xFFFFFF, rgb) << name << " " << mode;
    EXPECT_NEAR(actual.alphaF(), alpha, 0.002) << name << " " << mode;
}

class ZVTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnvironment::reset(); }
    FakeDesktop desktop;
};

TEST_F(ZVTest, TokensResolveToTheirLightAndDarkValuesInTheDrawingAppearance) {
    for (const TokenCase& c : tokenCases) {
        ZV::drawingAs(false, [&] { expectColor(c.token(), c.light, c.lightAlpha, c.name, "light"); });
        ZV::dark([&] { expectColor(c.token(), c.dark, c.darkAlpha, c.name, "dark"); });
    }
    EXPECT_EQ(ZV::glassSheen().light().alpha(), 0);
    EXPECT_TRUE(ZV::glassSheen().isFixed());
    EXPECT_TRUE(ZV::record().isFixed());
    EXPECT_TRUE(ZV::onAccent().isFixed());
    expectColor(ZVBlend::glass().dark(), 0xFFFFFF, 0.05, "glass", "dark");
    expectColor(ZVBlend::glassEdge().light(), 0xFFFFFF, 0.12, "glassEdge", "light");
}

TEST_F(ZVTest, AliasesAreTheSameObjectAsTheTokenTheyName) {
    EXPECT_EQ(&ZV::cyan(), &ZV::accent());
    EXPECT_EQ(&ZV::purple(), &ZV::accent());
    EXPECT_EQ(&ZV::onCyan(), &ZV::onAccent());
    EXPECT_EQ(&ZV::cyanText(), &ZV::accentText());
    EXPECT_EQ(&ZV::purpleText(), &ZV::accentText());
    EXPECT_EQ(&ZV::surface(), &ZV::panel());
    EXPECT_EQ(&ZV::panel2(), &ZV::raised());
    EXPECT_EQ(&ZV::selection(), &ZV::accentSoft());
    EXPECT_EQ(&ZV::glassTint(), &ZV::raised());
    EXPECT_EQ(&ZV::glassRim(), &ZV::line2());
    EXPECT_EQ(&ZV::accent(), &ZV::accent());
    ASSERT_EQ(ZV::art().size(), 4u);
    EXPECT_EQ(ZV::art()[1].first, &ZV::accentSoft());
    EXPECT_EQ(ZV::art()[2].second, &ZV::sunken());
}

TEST_F(ZVTest, RgbTakesTheLowTwentyFourBitsOnly) {
    const QColor plain = ZV::rgb(0x4F5BFF);
    EXPECT_EQ(plain.red(), 79);
    EXPECT_EQ(plain.green(), 91);
    EXPECT_EQ(plain.blue(), 255);
    EXPECT_EQ(ZV::rgb(0xAB4F5BFF), plain);
    EXPECT_NEAR(ZV::rgb(0x4F5BFF, 0.5).alphaF(), 0.5, 0.002);
}

TEST_F(ZVTest, TokensFollowTheEffectiveAppearanceAndItsOverride) {
    EXPECT_EQ(QColor(ZV::accent()).rgb() & 0xFFFFFF, 0x4F5BFFu);
    desktop.source->setDark(true);
    EXPECT_EQ(QColor(ZV::accent()).rgb() & 0xFFFFFF, 0x5560F5u);
    EXPECT_EQ(ZV::gradient(), (QList<QColor>{ZV::rgb(0x5560F5), ZV::rgb(0x5560F5)}));

    // The stored setting wins over the desktop once the application takes it.
    Defaults::standard().set(Look::key, QStringLiteral("light"));
    Appearance::shared().setApplication(Look::appearance());
    EXPECT_EQ(QColor(ZV::accent()).rgb() & 0xFFFFFF, 0x4F5BFFu);
    ZV::dark([] { EXPECT_EQ(ZV::gradient().first().rgb() & 0xFFFFFF, 0x5560F5u); });
}

TEST_F(ZVTest, LookReadsOnlyTheExactStrings) {
    const struct {
        QVariant stored;
        std::optional<Appearance::Mode> expected;
    } cases[] = {
        {QStringLiteral("light"), Appearance::Mode::light},
        {QStringLiteral("dark"), Appearance::Mode::dark},
        {QStringLiteral("Dark"), std::nullopt},
        {QStringLiteral("LIGHT"), std::nullopt},
        {QString(), std::nullopt},
        {42, std::nullopt},
    };
    EXPECT_EQ(Look::appearance(), std::nullopt);
    for (const auto& c : cases) {
        Defaults::standard().set(Look::key, c.stored);
        EXPECT_EQ(Look::appearance(), c.expected) << c.stored.toString().toStdString();
    }
}

TEST_F(ZVTest, AppearanceChangeHandlersRunOncePerChangeWhileKept) {
    int calls = 0;
    auto observation = std::make_unique<ZVObservation>(ZV::onAppearanceChange([&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    desktop.source->setDark(true);
    desktop.source->setDark(true);  // no change
    desktop.source->setDark(false);
    EXPECT_EQ(calls, 2);
    Appearance::shared().setApplication(Appearance::Mode::dark);
    EXPECT_EQ(calls, 3);
    desktop.source->setDark(true);  // the application's own appearance hides the desktop's
    EXPECT_EQ(calls, 3);
    observation.reset();
    Appearance::shared().setApplication(std::nullopt);
    desktop.source->setDark(false);
    EXPECT_EQ(calls, 3);
}

TEST_F(ZVTest, AWidgetsOwnAppearanceWinsForItAndItsChildren) {
    QWidget outer;
    auto* inner = new QWidget(&outer);
    desktop.source->setDark(true);
    EXPECT_TRUE(ZV::isDark(inner));
    ZV::setAppearance(&outer, Appearance::Mode::light);
    EXPECT_FALSE(ZV::isDark(inner));
    EXPECT_TRUE(ZV::isDark());
    EXPECT_EQ(ZV::text().resolve(inner).rgb() & 0xFFFFFF, 0x14161Bu);
    ZV::drawingIn(inner, [] { EXPECT_FALSE(ZV::isDrawingDark()); });
    ZV::setAppearance(&outer, std::nullopt);
    EXPECT_TRUE(ZV::isDark(inner));
}

TEST_F(ZVTest, KeepPaintedPaintsAtOnceAndAfterEveryChangeWhileTheViewLives) {
    auto view = std::make_unique<QWidget>();
    QList<QColor> first, second;
    keepPainted<QWidget>(view.get(), [&](QWidget*) { first << QColor(ZV::background()); });
    keepPainted<QWidget>(view.get(), [&](QWidget*) { second << QColor(ZV::background()); });
    ASSERT_EQ(first.size(), 1);
    desktop.source->setDark(true);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(second.size(), 2);
    EXPECT_EQ(first.last().rgb() & 0xFFFFFF, 0x0E0F12u);

    view.reset();
    desktop.source->setDark(false);
    EXPECT_EQ(first.size(), 2);
}

TEST_F(ZVTest, BackdropRepaintsBetweenTheBackgroundValues) {
    Backdrop backdrop;
    EXPECT_EQ(backdrop.painted().rgb() & 0xFFFFFF, 0xF4F5F7u);
    desktop.source->setDark(true);
    EXPECT_EQ(backdrop.painted().rgb() & 0xFFFFFF, 0x0E0F12u);
    backdrop.resize(40, 30);
    EXPECT_EQ(backdrop.grab().toImage().pixelColor(20, 15).rgb() & 0xFFFFFF, 0x0E0F12u);
    desktop.source->setDark(false);
    EXPECT_EQ(backdrop.painted().rgb() & 0xFFFFFF, 0xF4F5F7u);
}

// Counts its paints and paints in the text colour.
class Swatch : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), ZV::text());
    }
};

TEST_F(ZVTest, WidgetsRepaintWhenTheAppearanceChanges) {
    Swatch swatch;
    swatch.resize(20, 20);
    swatch.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&swatch));
    ASSERT_TRUE(QTest::qWaitFor([&] { return swatch.paints > 0; }));
    const int before = swatch.paints;
    desktop.source->setDark(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return swatch.paints > before; }));
    EXPECT_EQ(swatch.grab().toImage().pixelColor(10, 10).rgb() & 0xFFFFFF, 0xEDEEF1u);
}

TEST_F(ZVTest, LayerLooksAndTheVersionLine) {
    EXPECT_EQ(ZV::lookFromRaw(QStringLiteral("Dark")), std::nullopt);
    EXPECT_EQ(ZV::lookFromRaw(QStringLiteral("dark")), ZV::Look::dark);
    ZV::apply(ZV::Look::dark);
    EXPECT_TRUE(ZV::isDark());
    ZV::apply(ZV::Look::system);
    EXPECT_FALSE(ZV::isDark());
    EXPECT_EQ(ZV::versionLine(QStringLiteral("2.1"), QStringLiteral("57")),
              QStringLiteral("Version 2.1 (57)"));
    EXPECT_EQ(ZV::versionLine(QStringLiteral("2.1"), QStringLiteral("2.1")), QStringLiteral("Version 2.1"));
    EXPECT_EQ(ZV::versionLine(QStringLiteral("\u2013"), std::nullopt), QStringLiteral("Version \u2013"));
}

}  // namespace
