#include "design/ZVSegmented.h"

#include "design/KeepPainted.h"
#include "design/ZVButtonFace.h"
#include "design/ZVLayer.h"
#include "design/ZVMotion.h"
#include "design/ZVSymbol.h"
#include "design/ZVType.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

namespace {

constexpr qreal slideSeconds = 0.2;

// One borderless segment: its title and symbol, drawn in the ink and font
// the control gives it.
class Segment : public QAbstractButton {
public:
    Segment(const QString& title, std::optional<ZVSymbolImage> symbol, QWidget* parent)
        : QAbstractButton(parent), title_(title.trimmed()) {
        setFocusPolicy(Qt::TabFocus);
        setCheckable(true);
        setAutoExclusive(true);
        setAccessibleName(title_);
        face_.symbol = std::move(symbol);
        setFixedHeight(26);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    void setLook(const QFont& font, const QColor& ink) {
        // Two spaces each side pad the title; taking the trimmed title each
        // time keeps repeated painting from growing it.
        const QString padded = QStringLiteral("  ") + title_ + QStringLiteral("  ");
        if (face_.title != padded || face_.font != font)
            updateGeometry();
        face_.title = padded;
        face_.font = font;
        ink_ = ink;
        setText(padded);
        update();
    }

    void setSelected(bool on) {
        // An exclusive button refuses to be unchecked while it is the checked one.
        setAutoExclusive(false);
        setChecked(on);
        setAutoExclusive(true);
    }

    QColor ink() const { return ink_; }

    QSize sizeHint() const override { return QSize(int(std::ceil(face_.width())), 26); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        face_.paint(&painter, rect(), ink_, layoutDirection());
    }

private:
    QString title_;
    ZVButtonFace face_;
    QColor ink_;
};

}  // namespace

ZVSegmented::ZVSegmented(const QStringList& titles, const std::vector<std::optional<QString>>& symbols,
                         int selected, QWidget* parent)
    : QWidget(parent), selected_(selected), pill_(new QWidget(this)) {
    ZVLayer* pillLayer = ZVLayer::of(pill_);
    pillLayer->setCornerRadius(7);
    pillLayer->setShadowOpacity(0.35);
    pillLayer->setShadowRadius(2);
    pillLayer->setShadowOffset(QPointF(0, 1));
    pillLayer->setOpacity(0);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(0);
    setFixedHeight(30);
    for (int i = 0; i < titles.size(); ++i) {
        std::optional<ZVSymbolImage> image;
        if (i < int(symbols.size()) && symbols[size_t(i)])
            image = ZVSymbol::image(*symbols[size_t(i)], 12, QFont::Medium);
        auto* segment = new Segment(titles.at(i), std::move(image), this);
        connect(segment, &QAbstractButton::clicked, this, [this, i] { pick(i); });
        row->addWidget(segment);
        buttons_.append(segment);
    }
    pill_->lower();
    keepPainted<ZVSegmented>(this, [](ZVSegmented* view) { view->paint(); });
}

void ZVSegmented::select(int index, bool animated) {
    const int previous = selected_;
    selected_ = index;
    const bool slides = animated && isValid(previous) && !ZVMotion::isStill();
    paint();
    // The fonts of the segments changed with the selection: place them first.
    if (layout())
        layout()->activate();
    placePill(slides ? slideSeconds : 0);
}

void ZVSegmented::pick(int index) {
    select(index, true);
    if (onChange)
        onChange(index);
}

void ZVSegmented::placePill(double duration) {
    ZVLayer* layer = ZVLayer::of(pill_);
    const qreal wasShown = layer->presentationOpacity();
    const QRect from = pill_->geometry();
    if (!isValid(selected_)) {
        layer->setOpacity(0);
        if (duration > 0)
            layer->add(QStringLiteral("opacity"),
                       ZVAnimation::basic(QStringLiteral("opacity"), wasShown, 0.0, duration)
                           .curve(0.2, 0.9, 0.25, 1.1));
        return;
    }
    const QRect to = buttons_.at(selected_)->geometry();
    pill_->setGeometry(to);
    layer->setOpacity(1);
    if (duration <= 0 || to.isEmpty() || from.isEmpty() || wasShown <= 0) {
        layer->remove(QStringLiteral("zv.slide"));
        return;
    }
    // The pill now sits at its new place; it starts drawn over the old one.
    const QTransform start(qreal(from.width()) / to.width(), 0, 0, qreal(from.height()) / to.height(),
                           from.x() - to.x(), from.y() - to.y());
    layer->add(QStringLiteral("zv.slide"),
               ZVAnimation::basic(QStringLiteral("transform"), QVariant::fromValue(start),
                                  QVariant::fromValue(QTransform()), duration)
                   .curve(0.2, 0.9, 0.25, 1.1));
}

void ZVSegmented::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Resizing re-places the pill without sliding it.
    placePill(0);
}

void ZVSegmented::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        paint();
    if (event->type() == QEvent::LayoutDirectionChange && layout()) {
        layout()->activate();
        placePill(0);
    }
}

void ZVSegmented::paint() {
    if (ZVLayer* layer = ZVLayer::of(this)) {
        layer->setCornerRadius(9);
        layer->setBorderWidth(1);
        layer->setBackgroundColor(ZV::sunken().resolve(this));
        layer->setBorderColor(ZV::line().resolve(this));
    }
    ZVLayer* pillLayer = ZVLayer::of(pill_);
    pillLayer->setBackgroundColor(ZV::raised().resolve(this));
    pillLayer->setShadowColor(ZV::shadow().resolve(this));
    for (int i = 0; i < buttons_.size(); ++i) {
        auto* segment = static_cast<Segment*>(buttons_.at(i));
        const bool on = i == selected_;
        segment->setLook(on ? ZVType::label() : ZVType::system(12),
                         (on ? ZV::text() : ZV::text2()).resolve(this));
        segment->setSelected(on);
    }
}
