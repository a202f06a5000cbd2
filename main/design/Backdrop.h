#pragma once

#include <QWidget>

// A plain surface in the window background colour (`ZV::background`); the
// main window's root view.
class Backdrop : public QWidget {
    Q_OBJECT
public:
    explicit Backdrop(QWidget* parent = nullptr);

    // The colour painted last (for checks of the repaint).
    QColor painted() const { return painted_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor painted_;
};
