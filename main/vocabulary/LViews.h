#pragma once

#include <QString>
#include <QTextOption>

class QWidget;

// The interface language's view side (main thread only).
namespace L {

// Sets the interface direction on the view and every view below it, then
// asks the root to lay itself out again.
void apply(QWidget* view);

// How prompt text is set: its direction follows the text's own language,
// not the interface's. Line spacing is 3 points.
struct Paragraph {
    Qt::LayoutDirection direction = Qt::LeftToRight;
    Qt::Alignment alignment = Qt::AlignLeading;
    qreal lineSpacing = 3.0;

    QTextOption textOption() const;
};
Paragraph paragraph(const QString& text);

}  // namespace L
