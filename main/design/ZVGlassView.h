#pragma once

#include <QWidget>

// A rounded glass surface: the raised fill with a hairline rim (no rim at
// radius 0), clipped to its corners. Glass panels, toasts and the orb build
// on it; whatever is placed inside is drawn over the fill.
class ZVGlassView : public QWidget {
    Q_OBJECT
public:
    // `inside` is accepted for callers that place the surface inside another
    // one; it changes nothing.
    explicit ZVGlassView(qreal radius = 14, bool inside = false, QWidget* parent = nullptr);

    qreal radius() const { return radius_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void paint();

    qreal radius_;
};
