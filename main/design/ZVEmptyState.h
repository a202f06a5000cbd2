#pragma once

#include <QWidget>

class QAbstractButton;
class QVBoxLayout;
class ZVLabel;
class ZVTintedView;

// What a list or page shows when it has nothing to show: a symbol in a soft
// rounded square, a heading, an explanation and optionally one button, all
// centred. The labels wrap at the block's width, never wider than 300.
class ZVEmptyState : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 300;

    // Takes the action button over as a child when one is given.
    ZVEmptyState(const QString& symbol, const QString& title, const QString& message,
                 QAbstractButton* action = nullptr, QWidget* parent = nullptr);

    ZVLabel* heading() const { return heading_; }
    ZVLabel* body() const { return body_; }
    ZVTintedView* badge() const { return badge_; }
    QAbstractButton* action() const { return action_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void wrapAt(int width);

    ZVTintedView* badge_;
    ZVLabel* heading_;
    ZVLabel* body_;
    QAbstractButton* action_;
};
