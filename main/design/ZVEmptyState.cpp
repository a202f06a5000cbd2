#include "design/ZVEmptyState.h"

#include "design/KeepPainted.h"
#include "design/ZVLabel.h"
#include "design/ZVSymbol.h"
#include "design/ZVTintedView.h"
#include "design/ZVType.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// A label as wide as its text on one line, up to the wrapping width, where
// a longer text wraps. It asks for no more than that, so the block can be
// narrower than 300 and the labels follow it.
class WrappingLabel : public ZVLabel {
public:
    WrappingLabel(const QString& text, const QFont& font, const ZVColor& color, QWidget* parent)
        : ZVLabel(text, font, color, 0, std::nullopt, parent) {
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    int wrap() const { return wrap_; }
    void setWrap(int width) {
        wrap_ = width;
        updateGeometry();
    }

    QSize sizeHint() const override {
        const int natural = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 1;
        const int w = std::min(natural, wrap_);
        return QSize(w, heightForWidth(w));
    }
    QSize minimumSizeHint() const override {
        return QSize(std::min(40, sizeHint().width()), sizeHint().height());
    }

private:
    int wrap_ = ZVEmptyState::maxWidth;
};

}  // namespace

ZVEmptyState::ZVEmptyState(const QString& symbol, const QString& title, const QString& message,
                           QAbstractButton* action, QWidget* parent)
    : QWidget(parent), action_(action) {
    heading_ = new WrappingLabel(title, ZVType::heading(), ZV::text(), this);
    body_ = new WrappingLabel(message, ZVType::body(), ZV::text2(), this);

    badge_ = new ZVTintedView(ZV::hover(), 12, std::nullopt, this);
    badge_->setFixedSize(44, 44);
    auto* icon = new QLabel(badge_);
    icon->setGeometry(0, 0, 44, 44);
    icon->setAlignment(Qt::AlignCenter);
    if (const auto image = ZVSymbol::image(symbol, 20)) {
        keepPainted<QLabel>(icon, [image = *image](QLabel* view) {
            view->setPixmap(image.pixmap(ZV::text2().resolve(view), view->devicePixelRatioF()));
        });
    }

    // The gaps differ (14 under the badge, 10 between the labels, 16 above
    // the button), so each is set on its own.
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    // The block keeps its own height and sits in the middle of its room.
    stack->addStretch(1);
    stack->addWidget(badge_, 0, Qt::AlignHCenter);
    stack->addSpacing(14);
    stack->addWidget(heading_, 0, Qt::AlignHCenter);
    stack->addSpacing(10);
    stack->addWidget(body_, 0, Qt::AlignHCenter);
    if (action_) {
        stack->addSpacing(16);
        stack->addWidget(action_, 0, Qt::AlignHCenter);
    }
    stack->addStretch(1);
}

void ZVEmptyState::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    wrapAt(std::min(width(), int(maxWidth)));
}

void ZVEmptyState::wrapAt(int w) {
    if (w <= 0)
        return;
    // The tolerance keeps the second layout pass from starting a third.
    bool changed = false;
    for (ZVLabel* label : {heading_, body_}) {
        auto* wrapping = static_cast<WrappingLabel*>(label);
        if (wrapping->wrap() != w) {
            wrapping->setWrap(w);
            changed = true;
        }
    }
    if (changed && layout())
        layout()->activate();
}
