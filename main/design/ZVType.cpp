#include "design/ZVType.h"

#include "platform/paths/Paths.h"

#include <QDir>
#include <QFontDatabase>

#include <cmath>

namespace {

// Qt point size per design point at the standard 96 dpi.
constexpr qreal pointsPerDesignPoint = 0.75;

bool registered = false;

QStringList systemFamilies() {
    static const QStringList families = [] {
        const QString latin = QStringLiteral("Noto Sans");
        const QString arabic = QStringLiteral("Noto Sans Arabic");
        QStringList list;
        if (QFontDatabase::hasFamily(latin))
            list << latin;
        else
            list << QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        if (QFontDatabase::hasFamily(arabic))
            list << arabic;
        return list;
    }();
    return families;
}

QFont sized(QFont font, qreal size) {
    font.setPointSizeF(size * pointsPerDesignPoint);
    return font;
}

template <typename Test>
bool anyScalar(const QString& text, Test test) {
    const QList<uint> scalars = text.toUcs4();
    return std::any_of(scalars.begin(), scalars.end(), [&](uint c) { return test(char32_t(c)); });
}

}  // namespace

namespace ZVType {

QFont system(qreal size, QFont::Weight weight) {
    QFont font;
    font.setFamilies(systemFamilies());
    font.setWeight(weight);
    return sized(font, size);
}

qreal sizeOf(const QFont& font) {
    if (font.pointSizeF() > 0)
        return font.pointSizeF() / pointsPerDesignPoint;
    return font.pixelSize();
}

#define ZV_FONT(name, size, weight)                     \
    const QFont& name() {                               \
        static const QFont font = system(size, weight); \
        return font;                                    \
    }

ZV_FONT(hero, 28, QFont::Bold)
ZV_FONT(page, 22, QFont::DemiBold)
ZV_FONT(title, 17, QFont::DemiBold)
ZV_FONT(heading, 15, QFont::DemiBold)
ZV_FONT(lede, 14, QFont::Normal)
ZV_FONT(body, 13, QFont::Normal)
ZV_FONT(bodyStrong, 13, QFont::DemiBold)
ZV_FONT(label, 12, QFont::Medium)
ZV_FONT(small, 11, QFont::Normal)
ZV_FONT(button, 13, QFont::DemiBold)
ZV_FONT(buttonLarge, 14, QFont::DemiBold)
ZV_FONT(overline, 11, QFont::DemiBold)

#undef ZV_FONT

QFont mono(qreal size) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setWeight(QFont::Medium);
    return sized(font, size);
}

QFont number(qreal size, QFont::Weight weight) {
    // Noto Sans sets its digits in one width (tabular figures) by default.
    return system(size, weight);
}

qreal displaySize(qreal size) {
    if (size >= 44)
        return 28;
    if (size >= 36)
        return 22;
    if (size >= 28)
        return 20;
    if (size >= 22)
        return 17;
    return size;
}

QFont display(const QString&, qreal size) {
    return system(displaySize(size), QFont::DemiBold);
}

QFont brandName(const QString& text, qreal size) {
    registerFonts();
    if (!hasDigits(text) && !isRightToLeft(text)) {
        for (const char* face : {"Italiana-Regular", "Italiana", "Didot"}) {
            const QString family = QLatin1String(face);
            if (QFontDatabase::hasFamily(family)) {
                QFont font(family);
                font.setWeight(QFont::Normal);
                return sized(font, size);
            }
        }
        return system(size, QFont::Light);
    }
    return system(size * 0.82, QFont::Medium);
}

ZVStyledText overlineText(const QString& text, const ZVColor& color) {
    const bool rtl = isRightToLeft(text);
    return ZVStyledText{rtl ? text : text.toUpper(), overline(), color, rtl ? 0.0 : 0.9};
}

void registerFonts() {
    if (registered)
        return;
    registered = true;
    const QString resources = Paths::resources();
    const QString folder = resources.isEmpty() ? QStringLiteral("/nonexistent")
                                               : QDir(resources).filePath(QStringLiteral("Fonts"));
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString extension = entry.suffix().toLower();
        if (extension == QLatin1String("ttf") || extension == QLatin1String("otf"))
            QFontDatabase::addApplicationFont(entry.filePath());
    }
}

bool fontsRegistered() {
    return registered;
}

bool isRightToLeft(const QString& text) {
    return anyScalar(text, [](char32_t c) { return c >= 0x0590 && c <= 0x08FF; });
}

bool hasDigits(const QString& text) {
    return anyScalar(text, [](char32_t c) { return QChar::category(c) == QChar::Number_DecimalDigit; });
}

qreal rawValue(Display display) {
    switch (display) {
        case Display::hero:
            return 46;
        case Display::page:
            return 38;
        case Display::section:
            return 30;
        case Display::card:
            return 24;
    }
    return 0;
}

std::optional<Display> displayFromRaw(qreal raw) {
    for (Display display : {Display::hero, Display::page, Display::section, Display::card}) {
        if (rawValue(display) == raw)
            return display;
    }
    return std::nullopt;
}

}  // namespace ZVType
