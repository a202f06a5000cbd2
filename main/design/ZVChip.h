#pragma once

#include "design/ZVButtonFace.h"
#include "design/ZVPress.h"

#include <QAbstractButton>

// A small pill-shaped toggle with an optional leading symbol. The owner
// switches it on and off (typically in its `clicked` handler); a click alone
// never changes it. Assistive technology sees a check box.
class ZVChip : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal fixedHeight = 26;
    static constexpr qreal cornerRadius = 13;

    explicit ZVChip(const QString& title, const QString& symbol = QString(), QWidget* parent = nullptr);

    bool isOn() const { return isChecked(); }
    void setOn(bool on);
    bool isHovering() const { return hovering_; }
    bool hasSymbol() const { return face_.symbol.has_value(); }
    // The colour the title and symbol are drawn in now.
    QColor ink() const { return ink_; }
    // The width of the title and symbol alone, without the chip's padding.
    qreal faceWidth() const { return face_.width(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void nextCheckState() override {}

private:
    void paint();

    ZVButtonFace face_;
    bool hovering_ = false;
    ZVPress press_{0.96};
    QColor ink_;
};
