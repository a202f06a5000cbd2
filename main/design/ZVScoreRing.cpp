#include "design/ZVScoreRing.h"

#include "design/KeepPainted.h"
#include "design/ZV.h"
#include "design/ZVLanguage.h"
#include "design/ZVType.h"
#include "design/ZVWords.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Assistive technology sees the ring as a progress bar from 0 to 100.
class RingAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit RingAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override {
        const auto score = ring()->score();
        return score ? QVariant(*score) : QVariant();
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return ring()->score() ? QString::number(*ring()->score()) : QString();
        return QAccessibleWidget::text(kind);
    }

private:
    ZVScoreRing* ring() const { return static_cast<ZVScoreRing*>(widget()); }
};

QAccessibleInterface* ringAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("ZVScoreRing") && object && object->isWidgetType())
        return new RingAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

std::function<QString(int)>& spokenWords() {
    static std::function<QString(int)> words = [](int score) {
        return ZVLanguage::localized(QStringLiteral("Score %1 out of 100"),
                                     QStringLiteral("النتيجة %1 من 100"))
            .arg(score);
    };
    return words;
}

std::optional<QString>& noScoreWords() {
    static std::optional<QString> words;
    return words;
}

}  // namespace

ZVScoreRing::ZVScoreRing(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(ringAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The ring resolves its colours as it draws; a redraw is all a change needs.
    keepPainted<ZVScoreRing>(this, [](ZVScoreRing* view) { view->update(); });
}

void ZVScoreRing::setScore(std::optional<int> score) {
    score_ = score;
    update();
    setAccessibleName(score ? spoken()(*score) : noScore());
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, score ? QVariant(*score) : QVariant());
        QAccessible::updateAccessibility(&event);
    }
}

const ZVColor& ZVScoreRing::color(int score) {
    if (score <= 39)
        return ZV::danger();
    if (score <= 69)
        return ZV::warn();
    return ZV::ok();
}

std::function<QString(int)> ZVScoreRing::spoken() {
    return spokenWords();
}

void ZVScoreRing::setSpoken(std::function<QString(int)> spoken) {
    spokenWords() = std::move(spoken);
}

QString ZVScoreRing::noScore() {
    if (!noScoreWords())
        noScoreWords() =
            ZVLanguage::localized(QStringLiteral("No score yet"), QStringLiteral("لا توجد نتيجة بعد"));
    return *noScoreWords();
}

void ZVScoreRing::setNoScore(const QString& words) {
    noScoreWords() = words;
}

qreal ZVScoreRing::sweep(int score) {
    // Below 1 counts as nothing, above 100 as the full circle.
    const int clamped = score < 1 ? 0 : std::min(score, 100);
    return clamped * 360.0 / 100.0;
}

void ZVScoreRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const qreal side = std::min(bounds.width(), bounds.height());
    const qreal line = 0.08 * side;
    const qreal radius = (side - line) / 2;
    const QPointF centre = bounds.center();
    const QRectF circle(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ZV::line2().resolve(this), line));
    painter.drawEllipse(circle);
    if (!score_)
        return;

    // From twelve o'clock, clockwise (negative angles turn clockwise on screen).
    painter.setPen(QPen(color(*score_).resolve(this), line, Qt::SolidLine, Qt::RoundCap));
    const qreal degrees = sweep(*score_);
    if (degrees > 0) {
        QPainterPath arc;
        arc.arcMoveTo(circle, 90);
        arc.arcTo(circle, 90, -degrees);
        painter.drawPath(arc);
    } else {
        // An arc that starts and ends at twelve o'clock still shows its round cap.
        painter.drawPoint(QPointF(centre.x(), circle.top()));
    }

    painter.setFont(ZVType::number(0.3 * side, QFont::DemiBold));
    painter.setPen(ZV::text().resolve(this));
    painter.drawText(bounds, Qt::AlignCenter, ZVLanguage::n(*score_));
}
