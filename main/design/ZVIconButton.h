#pragma once

#include "design/ZV.h"
#include "design/ZVPress.h"
#include "design/ZVSymbolImage.h"

#include <QAbstractButton>

#include <optional>

// A square, symbol-only button with a switched-on ("lit") state. The label
// is its tool tip and accessibility name; the lit state is its checked state
// for accessibility, set only by the owner (a click never toggles it).
class ZVIconButton : public QAbstractButton {
    Q_OBJECT
public:
    ZVIconButton(const QString& symbol, const QString& label, qreal diameter = 28, QWidget* parent = nullptr);

    qreal diameter() const { return diameter_; }
    // Point size of the symbol: 0.54 × diameter, rounded.
    static qreal symbolSize(qreal diameter);
    static qreal radius(qreal diameter);

    const ZVColor& tint() const { return tint_; }
    void setTint(const ZVColor& tint);
    virtual bool isLit() const { return isChecked(); }
    virtual void setLit(bool lit);
    bool isHovering() const { return hovering_; }
    // The colour the symbol is drawn in now.
    QColor ink() const { return ink_; }
    bool hasSymbol() const { return symbol_.has_value(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void nextCheckState() override {}
    // Repaints from the current state; subclasses that add state call it.
    void paint();

private:
    qreal diameter_;
    ZVColor tint_;
    std::optional<ZVSymbolImage> symbol_;
    bool hovering_ = false;
    ZVPress press_{0.94};
    QColor ink_;
};
