#include "design/ZVRow.h"

#include "design/KeepPainted.h"
#include "design/ZVLabel.h"
#include "design/ZVLayer.h"
#include "design/ZVMotion.h"
#include "design/ZVSymbol.h"
#include "design/ZVType.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace {

void setInk(QWidget* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

}  // namespace

ZVRow::ZVRow(const std::optional<QString>& symbol, const QString& title, const std::optional<QString>& detail,
             const std::optional<QString>& trailing, const std::optional<QPixmap>& image, QWidget* parent)
    : QAbstractButton(parent), symbol_(image ? std::nullopt : symbol), image_(image) {
    setFocusPolicy(Qt::TabFocus);

    symbolView_ = new QLabel(this);
    symbolView_->setAlignment(Qt::AlignCenter);
    const int box = image_ ? 22 : 18;
    symbolView_->setFixedSize(box, box);
    if (image_)
        symbolView_->setPixmap(image_->scaled(box * image_->devicePixelRatio(),
                                              box * image_->devicePixelRatio(), Qt::KeepAspectRatio,
                                              Qt::SmoothTransformation));

    titleLabel_ = new ZVLabel(title, ZVType::body(), ZV::text(), 2, std::nullopt, this);
    detailLabel_ =
        new ZVLabel(detail.value_or(QString()), ZVType::small(), ZV::text3(), 2, std::nullopt, this);
    detailLabel_->setVisible(detail.has_value());
    // Wrapped lines make a label taller: let the row ask for its height at its width.
    for (QLabel* label : {static_cast<QLabel*>(titleLabel_), static_cast<QLabel*>(detailLabel_)}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setHeightForWidth(true);
        label->setSizePolicy(policy);
        // At most two lines, the last one whole.
        label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        label->setMaximumHeight(2 * label->fontMetrics().lineSpacing());
    }
    trailingLabel_ = new QLabel(trailing.value_or(QString()), this);
    trailingLabel_->setFont(ZVType::number(11, QFont::Medium));
    trailingLabel_->setVisible(trailing.has_value());
    // Inside a button a label would take the button's text role; these take their own ink.
    for (QLabel* label :
         {static_cast<QLabel*>(titleLabel_), static_cast<QLabel*>(detailLabel_), trailingLabel_})
        label->setForegroundRole(QPalette::WindowText);

    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(titleLabel_);
    column->addWidget(detailLabel_);

    row_ = new QHBoxLayout(this);
    row_->setSpacing(10);
    row_->addWidget(symbolView_, 0, Qt::AlignVCenter);
    row_->addLayout(column, 1);
    row_->addWidget(trailingLabel_, 0, Qt::AlignVCenter);
    applyMargins();
    setMinimumHeight(detail ? 44 : 32);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    setText(title);
    setAccessibleName(detail ? title + QStringLiteral(", ") + *detail : title);
    keepPainted<ZVRow>(this, [](ZVRow* view) { view->paint(); });
}

void ZVRow::setSelected(bool selected) {
    selected_ = selected;
    paint();
}

void ZVRow::applyMargins() {
    // 8 on the leading side, 10 on the trailing side, whichever way the row runs.
    if (isRightToLeft())
        row_->setContentsMargins(10, 6, 8, 6);
    else
        row_->setContentsMargins(8, 6, 10, 6);
}

void ZVRow::paint() {
    if (ZVLayer* layer = ZVLayer::of(this)) {
        layer->setCornerRadius(8);
        if (selected_)
            layer->setBackgroundColor(ZV::accentSoft().resolve(this));
        else if (hovering_)
            layer->setBackgroundColor(ZV::hover().resolve(this));
        else
            layer->setBackgroundColor(QColor(Qt::transparent));
    }
    symbolInk_ = (selected_ ? ZV::accentText() : ZV::text2()).resolve(this);
    if (symbol_) {
        if (const auto image = ZVSymbol::image(*symbol_, 15))
            symbolView_->setPixmap(image->pixmap(symbolInk_, devicePixelRatioF()));
    }
    setInk(titleLabel_, (selected_ ? ZV::accentText() : ZV::text()).resolve(this));
    setInk(detailLabel_, ZV::text3().resolve(this));
    setInk(trailingLabel_, ZV::text3().resolve(this));
}

void ZVRow::paintEvent(QPaintEvent*) {
    // The fill is the layer's; the labels draw themselves.
}

void ZVRow::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    hovering_ = true;
    ZVLayer* layer = ZVLayer::of(this);
    const QColor before = layer->backgroundColor();
    paint();
    if (!ZVMotion::isStill() && before != layer->backgroundColor())
        layer->add(QStringLiteral("zv.hover"), ZVAnimation::basic(QStringLiteral("backgroundColor"), before,
                                                                  layer->backgroundColor(), ZVMotion::fast));
}

void ZVRow::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    hovering_ = false;
    ZVLayer::of(this)->remove(QStringLiteral("zv.hover"));
    paint();
}

void ZVRow::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside =
        event->button() == Qt::LeftButton && isDown() && rect().contains(event->position().toPoint());
    QPointer<ZVRow> self(this);
    if (inside) {
        ZVMotion::press(this);
        if (onClick)
            onClick();
    }
    // Emits `clicked` for a release inside, after `onClick`.
    if (self)
        QAbstractButton::mouseReleaseEvent(event);
}

void ZVRow::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        applyMargins();
    if (event->type() == QEvent::ParentChange)
        paint();
}
