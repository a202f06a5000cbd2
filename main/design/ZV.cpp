#include "design/ZV.h"

#include "design/ZVLanguage.h"
#include "vocabulary/AppVersion.h"

#include <QApplication>
#include <QCoreApplication>

#include <QWidget>
#include <mutex>

namespace {

// Set by drawingAs for the length of its block; nested blocks restore the outer value.
thread_local std::optional<bool> drawingDark;

const char* const appearanceProperty = "zvAppearance";

QColor hex(quint32 value, qreal alpha = 1.0) {
    return ZV::rgb(value, alpha);
}

ZVColor dynamic(quint32 light, qreal lightAlpha, quint32 dark, qreal darkAlpha) {
    return ZV::either(hex(light, lightAlpha), hex(dark, darkAlpha));
}
ZVColor dynamic(quint32 light, quint32 dark) {
    return dynamic(light, 1.0, dark, 1.0);
}

}  // namespace

namespace ZV {

ZVColor either(const QColor& light, const QColor& dark) {
    return ZVColor(light, dark);
}

QColor rgb(quint32 value, qreal alpha) {
    QColor color = QColor::fromRgb(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
    color.setAlphaF(float(alpha));
    return color;
}

// Each token is made once, on first use, by a thread-safe local static.
#define ZV_TOKEN(name, ...)                      \
    const ZVColor& name() {                      \
        static const ZVColor token(__VA_ARGS__); \
        return token;                            \
    }

ZV_TOKEN(accent, dynamic(0x4F5BFF, 0x5560F5))
ZV_TOKEN(accentHover, dynamic(0x3F4BF0, 0x6B76FF))
ZV_TOKEN(accentSoft, dynamic(0x4F5BFF, 0.10, 0x5560F5, 0.18))
ZV_TOKEN(accentText, dynamic(0x3D49E6, 0x8A93FF))
ZV_TOKEN(onAccent, QColor(Qt::white))
ZV_TOKEN(deep, dynamic(0x3D49E6, 0x4A56F0))
ZV_TOKEN(background, dynamic(0xF4F5F7, 0x0E0F12))
ZV_TOKEN(panel, dynamic(0xFFFFFF, 0x15171B))
ZV_TOKEN(raised, dynamic(0xFFFFFF, 0x1B1D22))
ZV_TOKEN(sunken, dynamic(0xEEF0F3, 0x111216))
ZV_TOKEN(line, dynamic(0x111318, 0.08, 0xFFFFFF, 0.07))
ZV_TOKEN(line2, dynamic(0x111318, 0.14, 0xFFFFFF, 0.12))
ZV_TOKEN(fill, dynamic(0x111318, 0.045, 0xFFFFFF, 0.05))
ZV_TOKEN(hover, dynamic(0x111318, 0.06, 0xFFFFFF, 0.07))
ZV_TOKEN(press, dynamic(0x111318, 0.09, 0xFFFFFF, 0.10))
ZV_TOKEN(text, dynamic(0x14161B, 0xEDEEF1))
ZV_TOKEN(text2, dynamic(0x5A5F6B, 0xA2A6B0))
ZV_TOKEN(text3, dynamic(0x80858F, 0x6C707A))
ZV_TOKEN(ok, dynamic(0x17A06A, 0x35C08A))
ZV_TOKEN(warn, dynamic(0xC98A12, 0xE3A93B))
ZV_TOKEN(danger, dynamic(0xE0464F, 0xF0626A))
ZV_TOKEN(record, hex(0xFF3B30))
ZV_TOKEN(okText, dynamic(0x0F7A50, 0x35C08A))
ZV_TOKEN(warnText, dynamic(0x96650A, 0xE3A93B))
ZV_TOKEN(dangerText, dynamic(0xC8323C, 0xF0626A))
ZV_TOKEN(glassSheen, QColor(Qt::transparent))
ZV_TOKEN(shadow, dynamic(0x111318, 0.16, 0x000000, 0.55))

#undef ZV_TOKEN

const ZVColor& cyan() {
    return accent();
}
const ZVColor& purple() {
    return accent();
}
const ZVColor& onCyan() {
    return onAccent();
}
const ZVColor& cyanText() {
    return accentText();
}
const ZVColor& purpleText() {
    return accentText();
}
const ZVColor& surface() {
    return panel();
}
const ZVColor& panel2() {
    return raised();
}
const ZVColor& selection() {
    return accentSoft();
}
const ZVColor& glassTint() {
    return raised();
}
const ZVColor& glassRim() {
    return line2();
}

const std::vector<ArtPair>& art() {
    static const std::vector<ArtPair> pairs = {
        {&panel2(), &panel()}, {&accentSoft(), &panel()}, {&panel2(), &sunken()}, {&hover(), &panel()}};
    return pairs;
}

QList<QColor> gradient() {
    const QColor color = accent().resolve();
    return {color, color};
}

ZVObservation onAppearanceChange(std::function<void()> handler) {
    QObject* context = QCoreApplication::instance();
    if (!context)
        context = &Appearance::shared();
    return ZVObservation(QObject::connect(&Appearance::shared(), &Appearance::effectiveChanged, context,
                                          [handler = std::move(handler)](Appearance::Mode) { handler(); }));
}

void repaintOnAppearanceChange() {
    static std::once_flag once;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    std::call_once(once, [app] {
        QObject::connect(&Appearance::shared(), &Appearance::effectiveChanged, app, [](Appearance::Mode) {
            for (QWidget* widget : QApplication::allWidgets())
                widget->update();
        });
    });
}

void drawingAs(bool dark, const std::function<void()>& block) {
    const std::optional<bool> outer = drawingDark;
    drawingDark = dark;
    block();
    drawingDark = outer;
}

void dark(const std::function<void()>& block) {
    drawingAs(true, block);
}

void drawingIn(const QWidget* widget, const std::function<void()>& block) {
    drawingAs(isDark(widget), block);
}

bool isDrawingDark() {
    if (drawingDark)
        return *drawingDark;
    return Appearance::shared().isDark();
}

std::optional<Appearance::Mode> ownAppearance(const QWidget* widget) {
    if (!widget)
        return std::nullopt;
    const QVariant value = widget->property(appearanceProperty);
    if (!value.isValid())
        return std::nullopt;
    return value.toString() == QLatin1String("dark") ? Appearance::Mode::dark : Appearance::Mode::light;
}

bool isDark(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto own = ownAppearance(w))
            return *own == Appearance::Mode::dark;
    }
    return Appearance::shared().isDark();
}

void setAppearance(QWidget* widget, std::optional<Appearance::Mode> mode) {
    if (!widget)
        return;
    if (mode)
        widget->setProperty(appearanceProperty, *mode == Appearance::Mode::dark ? QStringLiteral("dark")
                                                                                : QStringLiteral("light"));
    else
        widget->setProperty(appearanceProperty, QVariant());
    widget->update();
}

QString rawValue(Look look) {
    switch (look) {
        case Look::system:
            return QStringLiteral("system");
        case Look::light:
            return QStringLiteral("light");
        case Look::dark:
            return QStringLiteral("dark");
    }
    return {};
}

std::optional<Look> lookFromRaw(const QString& raw) {
    for (Look look : allLooks()) {
        if (rawValue(look) == raw)
            return look;
    }
    return std::nullopt;
}

QString title(Look look) {
    switch (look) {
        case Look::system:
            return ZVLanguage::localized(QStringLiteral("Same as my Mac"), QStringLiteral("مثل جهازي"));
        case Look::light:
            return ZVLanguage::localized(QStringLiteral("Light"), QStringLiteral("فاتح"));
        case Look::dark:
            return ZVLanguage::localized(QStringLiteral("Dark"), QStringLiteral("داكن"));
    }
    return {};
}

std::optional<Appearance::Mode> appearance(Look look) {
    switch (look) {
        case Look::system:
            return std::nullopt;
        case Look::light:
            return Appearance::Mode::light;
        case Look::dark:
            return Appearance::Mode::dark;
    }
    return std::nullopt;
}

const std::vector<Look>& allLooks() {
    static const std::vector<Look> looks = {Look::system, Look::light, Look::dark};
    return looks;
}

void apply(Look look) {
    Appearance::shared().setApplication(appearance(look));
}

QString appVersion() {
    return AppVersion::version.isEmpty() ? QStringLiteral("\u2013") : AppVersion::version;
}

QString versionLine(const QString& version, const std::optional<QString>& build) {
    QString line =
        ZVLanguage::localized(QStringLiteral("Version %1"), QStringLiteral("الإصدار %1")).arg(version);
    if (build && *build != version)
        line += QStringLiteral(" (") + *build + QStringLiteral(")");
    return line;
}

QString appVersionLine() {
    const std::optional<QString> build =
        AppVersion::build.isEmpty() ? std::nullopt : std::optional<QString>(AppVersion::build);
    return versionLine(appVersion(), build);
}

}  // namespace ZV
