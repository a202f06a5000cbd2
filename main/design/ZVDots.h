#pragma once

#include <QWidget>

// Three dots on the quarter points of the width, as tall as the widget.
class ZVDots : public QWidget {
    Q_OBJECT
public:
    explicit ZVDots(QWidget* parent = nullptr);

    // The three dot rectangles for a size (where paintEvent fills them).
    static QList<QRectF> dots(const QSizeF& size);

protected:
    void paintEvent(QPaintEvent* event) override;
};
