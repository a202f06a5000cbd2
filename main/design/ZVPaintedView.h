#pragma once

#include <QWidget>

#include <functional>

class ZVLayer;

// A widget whose layer colours come from a painting function: the function
// runs on the widget's layer under the widget's appearance at creation, when
// it is replaced, and after every appearance change, so tokens it resolves
// always give the value for the appearance the widget is drawn in.
class ZVPaintedView : public QWidget {
    Q_OBJECT
public:
    using Paint = std::function<void(ZVLayer*)>;

    explicit ZVPaintedView(Paint paint, QWidget* parent = nullptr);

    void setPaint(Paint paint);
    // Runs the painting function again (QWidget::repaint keeps its own meaning).
    void repaintLayer();

protected:
    void changeEvent(QEvent* event) override;

private:
    Paint paint_;
};
