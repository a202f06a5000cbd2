#include "vocabulary/LViews.h"

#include "vocabulary/L.h"
#include "vocabulary/PromptWriter.h"

#include <QLayout>
#include <QWidget>

namespace L {

void apply(QWidget* view) {
    if (!view)
        return;
    const Qt::LayoutDirection direction = isArabic() ? Qt::RightToLeft : Qt::LeftToRight;
    view->setLayoutDirection(direction);
    for (QWidget* child : view->findChildren<QWidget*>())
        child->setLayoutDirection(direction);
    if (QLayout* layout = view->layout())
        layout->invalidate();
    view->updateGeometry();
}

QTextOption Paragraph::textOption() const {
    QTextOption option(alignment);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

Paragraph paragraph(const QString& text) {
    Paragraph p;
    p.direction = PromptWriter::language(text) == Lang::ar ? Qt::RightToLeft : Qt::LeftToRight;
    return p;
}

}  // namespace L
