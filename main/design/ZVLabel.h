#pragma once

#include "design/ZV.h"
#include "design/ZVType.h"

#include <QLabel>

#include <optional>

// A wrapping, non-selectable label: word wrap, at most `lines` lines (0: no
// limit), its colour kept through appearance changes, and a low horizontal
// size priority so it gives way before its neighbours.
class ZVLabel : public QLabel {
    Q_OBJECT
public:
    explicit ZVLabel(const QString& text, const QFont& font = ZVType::body(),
                     const ZVColor& color = ZV::text(), int lines = 0,
                     std::optional<int> width = std::nullopt, QWidget* parent = nullptr);

    int lines() const { return lines_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int lines_;
    std::optional<int> width_;
};
