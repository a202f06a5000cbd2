#pragma once

#include "design/ZVButtonFace.h"
#include "design/ZVPress.h"

#include <QAbstractButton>
#include <QColor>

// The design layer's text button: four colour kinds, three sizes, an
// optional leading symbol. It lights up under the pointer, springs smaller
// while pressed and is drawn at alpha 0.4 while disabled. `clicked` is its
// action.
class ZVButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { primary, secondary, quiet, danger };
    enum class Size { small, regular, large };

    explicit ZVButton(const QString& title, Kind kind = Kind::secondary, Size size = Size::regular,
                      const QString& symbol = QString(), QWidget* parent = nullptr);

    // Measures of a size.
    static qreal height(Size size);
    static qreal padding(Size size);
    static QFont font(Size size);
    static qreal radius(Size size);
    static qreal symbolSize(Size size);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    Size size() const { return size_; }
    bool isHovering() const { return hovering_; }
    // Callers change the title only through this: the face carries font and ink.
    void setTitle(const QString& title);
    // The colour the title and symbol are drawn in now.
    QColor ink() const { return ink_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paint();
    QColor titleColor() const;

    Kind kind_;
    Size size_;
    bool hovering_ = false;
    ZVPress press_{0.97};
    ZVButtonFace face_;
    QColor ink_;
};
