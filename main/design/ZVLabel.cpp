#include "design/ZVLabel.h"

#include "design/KeepPainted.h"

#include <QFontMetrics>

ZVLabel::ZVLabel(const QString& text, const QFont& font, const ZVColor& color, int lines,
                 std::optional<int> width, QWidget* parent)
    : QLabel(text, parent), lines_(lines), width_(width) {
    setFont(font);
    setWordWrap(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    keepPainted<ZVLabel>(this, [color](ZVLabel* view) {
        QPalette palette = view->palette();
        palette.setColor(QPalette::WindowText, color.resolve(view));
        view->setPalette(palette);
    });
}

QSize ZVLabel::sizeHint() const {
    QSize hint = QLabel::sizeHint();
    if (width_) {
        hint.setWidth(qMin(hint.width(), *width_));
        hint.setHeight(heightForWidth(hint.width()));
    }
    if (lines_ > 0)
        hint.setHeight(qMin(hint.height(), QFontMetrics(font()).lineSpacing() * lines_));
    return hint;
}

QSize ZVLabel::minimumSizeHint() const {
    QSize hint = QLabel::minimumSizeHint();
    if (lines_ > 0)
        hint.setHeight(qMin(hint.height(), QFontMetrics(font()).lineSpacing() * lines_));
    return hint;
}
