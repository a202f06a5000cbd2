#include "design/Brand.h"
#include "design/FakeDesktop.h"
#include "design/ZVRadius.h"
#include "design/ZVSymbol.h"
#include "design/ZVType.h"
#include "platform/symbols/Symbols.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// The fonts that actually set the text, with whether each glyph they give exists.
struct Setting {
    QStringList families;
    bool everyGlyphFound = true;
};

Setting setting(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Setting result;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        result.families << run.rawFont().familyName();
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                result.everyGlyphFound = false;
        }
    }
    return result;
}

TEST(ZVTypeTest, TheScaleHasItsSizesAndWeights) {
    const struct {
        const QFont& font;
        qreal size;
        int weight;
    } cases[] = {
        {ZVType::hero(), 28, QFont::Bold},
        {ZVType::page(), 22, QFont::DemiBold},
        {ZVType::title(), 17, QFont::DemiBold},
        {ZVType::heading(), 15, QFont::DemiBold},
        {ZVType::lede(), 14, QFont::Normal},
        {ZVType::body(), 13, QFont::Normal},
        {ZVType::bodyStrong(), 13, QFont::DemiBold},
        {ZVType::label(), 12, QFont::Medium},
        {ZVType::small(), 11, QFont::Normal},
        {ZVType::button(), 13, QFont::DemiBold},
        {ZVType::buttonLarge(), 14, QFont::DemiBold},
        {ZVType::overline(), 11, QFont::DemiBold},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ZVType::sizeOf(c.font), c.size);
        EXPECT_EQ(c.font.weight(), c.weight);
    }
    EXPECT_EQ(&ZVType::body(), &ZVType::body());
    EXPECT_EQ(ZVType::mono().weight(), QFont::Medium);
    EXPECT_DOUBLE_EQ(ZVType::sizeOf(ZVType::mono()), 12);
}

TEST(ZVTypeTest, DisplaySizesStepDown) {
    const std::pair<qreal, qreal> steps[] = {{46, 28}, {44, 28}, {43.9, 22}, {36, 22}, {30, 20},
                                             {28, 20}, {24, 17}, {22, 17},   {21, 21}, {12, 12}};
    for (auto [asked, used] : steps) {
        const QFont font = ZVType::display(QStringLiteral("Any"), asked);
        EXPECT_DOUBLE_EQ(ZVType::sizeOf(font), used) << asked;
        EXPECT_EQ(font.weight(), QFont::DemiBold);
    }
    EXPECT_EQ(ZVType::displayFromRaw(46), ZVType::Display::hero);
    EXPECT_EQ(ZVType::displayFromRaw(30), ZVType::Display::section);
    EXPECT_EQ(ZVType::displayFromRaw(45), std::nullopt);
    EXPECT_EQ(ZVType::displayFromRaw(31), std::nullopt);
    EXPECT_DOUBLE_EQ(ZVRadius::pill(32), 16);
}

TEST(ZVTypeTest, ScriptTests) {
    EXPECT_TRUE(ZVType::isRightToLeft(QStringLiteral("Hi مرحبا")));
    EXPECT_TRUE(ZVType::isRightToLeft(QStringLiteral("שלום")));
    EXPECT_FALSE(ZVType::isRightToLeft(QStringLiteral("Ünïcødé Привет")));
    EXPECT_TRUE(ZVType::hasDigits(QStringLiteral("GPT ٤")));
    EXPECT_FALSE(ZVType::hasDigits(QStringLiteral("Zorvane")));
    EXPECT_FALSE(Brand::needsSystemFont(QStringLiteral("Café Über")));
    EXPECT_FALSE(Brand::needsSystemFont(QStringLiteral("Привет")));
    EXPECT_TRUE(Brand::needsSystemFont(QStringLiteral("Zorvane 2")));
    EXPECT_TRUE(Brand::needsSystemFont(QStringLiteral("زورفان")));
    EXPECT_TRUE(Brand::needsSystemFont(QStringLiteral("שלום")));
}

TEST(ZVTypeTest, TheBrandFaceIsRegisteredOnceAndSetsLatinNamesOnly) {
    QuietQt quiet;
    EXPECT_FALSE(ZVType::fontsRegistered());
    const QFont latin = ZVType::brandName(QStringLiteral("Zorvane"));
    EXPECT_TRUE(ZVType::fontsRegistered());
    EXPECT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Italiana")));
    EXPECT_EQ(QFontInfo(latin).family(), QStringLiteral("Italiana"));
    EXPECT_DOUBLE_EQ(ZVType::sizeOf(latin), 20);
    EXPECT_EQ(QFontInfo(ZVType::brandName(QStringLiteral("Café"), 40)).family(), QStringLiteral("Italiana"));

    const QFont numbered = ZVType::brandName(QStringLiteral("Zorvane 2"));
    EXPECT_NEAR(ZVType::sizeOf(numbered), 16.4, 1e-9);
    EXPECT_EQ(numbered.weight(), QFont::Medium);
    const QFont arabic = ZVType::brandName(QStringLiteral("زورفان"), 40);
    EXPECT_NEAR(ZVType::sizeOf(arabic), 32.8, 1e-9);
    EXPECT_NE(QFontInfo(arabic).family(), QStringLiteral("Italiana"));

    const int families = QFontDatabase::families().size();
    ZVType::registerFonts();
    EXPECT_EQ(QFontDatabase::families().size(), families);
}

TEST(ZVTypeTest, ArabicTextFindsEveryGlyph) {
    QuietQt quiet;
    const QString arabic = QStringLiteral("اكتب طلبك هنا ١٢٣");
    for (const QFont& font :
         {ZVType::body(), ZVType::bodyStrong(), ZVType::hero(), ZVType::brandName(arabic)}) {
        const Setting set = setting(arabic, font);
        EXPECT_TRUE(set.everyGlyphFound) << set.families.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(set.families.contains(QStringLiteral("Noto Sans Arabic")))
            << set.families.join(QLatin1Char(',')).toStdString();
    }
    EXPECT_TRUE(setting(QStringLiteral("Mixed نص 42"), ZVType::body()).everyGlyphFound);
}

TEST(ZVTypeTest, OverlineCaptionsAreUpperCaseAndSpacedUnlessRightToLeft) {
    const ZVStyledText latin = ZVType::overlineText(QStringLiteral("recent prompts"));
    EXPECT_EQ(latin.text, QStringLiteral("RECENT PROMPTS"));
    EXPECT_DOUBLE_EQ(latin.kerning, 0.9);
    EXPECT_EQ(latin.font, ZVType::overline());
    EXPECT_EQ(latin.color, ZV::text3());
    const ZVStyledText arabic = ZVType::overlineText(QStringLiteral("آخر الطلبات"), ZV::accent());
    EXPECT_EQ(arabic.text, QStringLiteral("آخر الطلبات"));
    EXPECT_DOUBLE_EQ(arabic.kerning, 0);
    EXPECT_EQ(arabic.color, ZV::accent());
}

TEST(ZVTypeTest, SymbolsByNameGiveATintedIconOrNothing) {
    QuietQt quiet;
    ASSERT_TRUE(Symbols::file(QStringLiteral("checkmark.circle.fill")).has_value());
    EXPECT_EQ(Symbols::iconName(QStringLiteral("xmark")), QStringLiteral("close"));
    EXPECT_EQ(Symbols::file(QStringLiteral("no.such.symbol")), std::nullopt);
    EXPECT_EQ(ZVSymbol::image(QStringLiteral("no.such.symbol")), std::nullopt);

    const auto image =
        ZVSymbol::image(QStringLiteral("checkmark.circle.fill"), 20, QFont::Normal, QStringLiteral("Done"));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->label(), QStringLiteral("Done"));
    const QImage picture = image->pixmap(Qt::red).toImage();
    EXPECT_EQ(picture.size(), QSize(24, 24));
    int painted = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() > 200) {
                ++painted;
                EXPECT_EQ(c.rgb() & 0xFFFFFF, 0xFF0000u);
            }
        }
    EXPECT_GT(painted, 100);

    // Every name of the table has its icon in the resources.
    for (const QString& name : Symbols::symbolNames())
        EXPECT_TRUE(ZVSymbol::image(name).has_value()) << name.toStdString();
}

}  // namespace
