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

ZVEmptyState::ZVEmptyState(const QString& symbol, const QString& title, const QString& message,
                           QAbstractButton* action, QWidget* parent)
    : QWidget(parent), action_(action) {
    heading_ = new ZVLabel(title, ZVType::heading(), ZV::text(), 0, maxWidth, this);
    body_ = new ZVLabel(message, ZVType::body(), ZV::text2(), 0, maxWidth, this);
    for (ZVLabel* label : {heading_, body_})
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    wrapAt(maxWidth);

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
    // A label is as wide as its text on one line, up to the wrapping width:
    // a longer text wraps there.
    bool changed = false;
    for (ZVLabel* label : {heading_, body_}) {
        const int natural = int(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(label->text()))) + 1;
        const int fitted = std::min(natural, w);
        if (label->width() != fitted || label->minimumWidth() != fitted) {
            label->setFixedWidth(fitted);
            changed = true;
        }
    }
    // One more layout pass for the new heights; the unchanged widths end it.
    if (changed && layout())
        layout()->activate();
}
