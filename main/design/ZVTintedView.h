#pragma once

#include "design/ZVColor.h"

#include <QWidget>

#include <optional>

// A rounded, filled shape (square or pill) whose fill and optional hairline
// border follow the appearance. Its colours live on the widget's layer, so it
// repaints them itself whenever the appearance changes.
class ZVTintedView : public QWidget {
    Q_OBJECT
public:
    ZVTintedView(const ZVColor& color, qreal radius, std::optional<ZVColor> border = std::nullopt,
                 QWidget* parent = nullptr);

    const ZVColor& color() const { return color_; }
    void setColor(const ZVColor& color);
    const std::optional<ZVColor>& border() const { return border_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void paint();

    ZVColor color_;
    qreal radius_;
    std::optional<ZVColor> border_;
};
