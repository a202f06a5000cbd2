#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;

// A row of segments with a highlight pill that slides to the selected one.
// Only `select` moves the selection; a click on a segment selects it and
// then tells `onChange`. Assistive technology sees radio buttons.
class ZVSegmented : public QWidget {
    Q_OBJECT
public:
    // Selects nothing.
    static constexpr int none = -1;

    // `symbols`, when given, holds one entry per title (nullopt: no symbol).
    explicit ZVSegmented(const QStringList& titles, const std::vector<std::optional<QString>>& symbols = {},
                         int selected = 0, QWidget* parent = nullptr);

    int selected() const { return selected_; }
    // Moves the selection without calling `onChange`; the pill slides when
    // animated from a shown segment and motion is allowed, else it jumps.
    void select(int index, bool animated = true);

    // Called with the index after the user picked a segment.
    std::function<void(int)> onChange;

    // The highlight under the selected segment, and the segment buttons in order.
    QWidget* pill() const { return pill_; }
    const QList<QAbstractButton*>& buttons() const { return buttons_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void pick(int index);
    void placePill(double duration);
    void paint();
    bool isValid(int index) const { return index >= 0 && index < buttons_.size(); }

    int selected_;
    QWidget* pill_;
    QList<QAbstractButton*> buttons_;
};
