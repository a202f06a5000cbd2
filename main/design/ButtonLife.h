#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;

// Hover feedback for an ordinary push button of the round-rect kind: the
// button gets a 6-point rounded layer whose background fades to the hover
// wash while the pointer is over it (when enabled) and back when it leaves.
// Lives as a child of its button, so exactly as long as the button.
//
// Qt has no bezel styles: a button is of the round-rect kind when its
// dynamic property `roundRectProperty` is true.
class ButtonLife : public QObject {
    Q_OBJECT
public:
    static constexpr const char* roundRectProperty = "zvRoundRect";
    static bool isRoundRect(const QObject* object);

    // Attaches life to the button, once.
    static void attach(QAbstractButton* button);
    static bool isAttached(const QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ButtonLife(QAbstractButton* button);
    QPointer<QAbstractButton> button_;
};
