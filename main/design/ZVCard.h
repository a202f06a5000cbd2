#pragma once

#include <QWidget>

// A rounded card surface in one of four tones, with a hairline border.
class ZVCard : public QWidget {
    Q_OBJECT
public:
    enum class Tone { panel, raised, sunken, glass };

    explicit ZVCard(qreal radius = 14, QWidget* parent = nullptr);

    qreal radius() const { return radius_; }
    Tone tone() const { return tone_; }
    void setTone(Tone tone);

protected:
    void changeEvent(QEvent* event) override;

private:
    void paint();

    qreal radius_;
    Tone tone_ = Tone::panel;
};
