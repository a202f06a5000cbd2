#pragma once

#include <QPixmap>
#include <QWidget>

#include <optional>

class QLabel;

// A row of an icon (by default the application's) and a name. Assistive
// technology sees one element named after the name.
class ZVAppHeader : public QWidget {
    Q_OBJECT
public:
    explicit ZVAppHeader(const QString& name, const std::optional<QPixmap>& icon = std::nullopt,
                         qreal size = 20, QWidget* parent = nullptr);

    QLabel* iconView() const { return iconView_; }
    QLabel* nameLabel() const { return nameLabel_; }

private:
    QLabel* iconView_;
    QLabel* nameLabel_;
};
