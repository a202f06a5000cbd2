#include "design/Brand.h"

#include "design/KeepPainted.h"
#include "design/ZVType.h"

#include <QLabel>

namespace Brand {

void registerFonts() {
    ZVType::registerFonts();
}

bool needsSystemFont(const QString& text) {
    if (ZVType::hasDigits(text))
        return true;
    const QList<uint> scalars = text.toUcs4();
    return std::any_of(scalars.begin(), scalars.end(),
                       [](uint c) { return c >= 0x0590 && QChar::isLetter(char32_t(c)); });
}

QFont display(const QString& text, qreal size) {
    return ZVType::display(text, size);
}

QLabel* displayLabel(const QString& text, qreal size, const ZVColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(false);
    label->setFont(ZVType::display(text, size));
    keepPainted<QLabel>(label, [color](QLabel* view) {
        QPalette palette = view->palette();
        palette.setColor(QPalette::WindowText, color.resolve(view));
        view->setPalette(palette);
    });
    return label;
}

QFont numberFont(qreal size, QFont::Weight weight) {
    return ZVType::number(size, weight);
}

}  // namespace Brand
