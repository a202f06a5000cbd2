#pragma once

#include "design/ZVSymbolImage.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;
class QWidget;

// What a text button shows: an optional symbol on the leading side, hugging
// the title. Buttons, chips and segments size themselves around its width
// and draw it centred in their bounds, mirrored for right-to-left.
struct ZVButtonFace {
    std::optional<ZVSymbolImage> symbol;
    QString title;
    QFont font;
    // Between the symbol and the title.
    qreal gap = 4;

    // The width the symbol and title take side by side.
    qreal width() const;
    // Draws both centred in `rect` in the ink; the symbol leads (left, or
    // right under right-to-left).
    void paint(QPainter* painter, const QRectF& rect, const QColor& ink, Qt::LayoutDirection direction) const;

    // The focus ring along a control's rounded edge, shown only when a
    // keyboard user moved the focus there (not after a click).
    static void paintFocus(QPainter* painter, const QWidget* control, qreal radius);
};
