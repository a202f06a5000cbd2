#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include <functional>
#include <optional>

class QLabel;
class QHBoxLayout;
class ZVLabel;

// A selectable list or sidebar row: a leading icon, a title with an optional
// detail line below it, and an optional trailing value. A click released
// inside the row gives a short press, calls `onClick`, then emits `clicked`.
class ZVRow : public QAbstractButton {
    Q_OBJECT
public:
    // An image takes precedence over a symbol.
    ZVRow(const std::optional<QString>& symbol, const QString& title,
          const std::optional<QString>& detail = std::nullopt,
          const std::optional<QString>& trailing = std::nullopt,
          const std::optional<QPixmap>& image = std::nullopt, QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isHovering() const { return hovering_; }

    std::function<void()> onClick;

    QLabel* symbolView() const { return symbolView_; }
    ZVLabel* titleLabel() const { return titleLabel_; }
    ZVLabel* detailLabel() const { return detailLabel_; }
    QLabel* trailingLabel() const { return trailingLabel_; }
    // The colour of the leading symbol now.
    QColor symbolInk() const { return symbolInk_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paint();
    void applyMargins();

    std::optional<QString> symbol_;
    std::optional<QPixmap> image_;
    bool hovering_ = false;
    bool selected_ = false;
    QHBoxLayout* row_;
    QLabel* symbolView_;
    ZVLabel* titleLabel_;
    ZVLabel* detailLabel_;
    QLabel* trailingLabel_;
    QColor symbolInk_;
};
