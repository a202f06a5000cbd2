#include "design/ZVEmptyState.h"

#include "design/KeepPainted.h"
#include "design/ZVLabel.h"
#include "design/ZVSymbol.h"
#include "design/ZVTintedView.h"
#include "design/ZVType.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

ZVEmptyState::ZVEmptyState(const QString& symbol, const QString& title, const QString& message,
                           QAbstractButton* action, QWidget* parent)
    : QWidget(parent), action_(action) {
    heading_ = new ZVLabel(title, ZVType::heading(), ZV::text(), 0, maxWidth, this);
    body_ = new ZVLabel(message, ZVType::body(), ZV::text2(), 0, maxWidth, this);
    for (ZVLabel* label : {heading_, body_}) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setMaximumWidth(maxWidth);
    }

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
    stack->addWidget(badge_, 0, Qt::AlignHCenter);
    stack->addSpacing(14);
    stack->addWidget(heading_, 0, Qt::AlignHCenter);
    stack->addSpacing(10);
    stack->addWidget(body_, 0, Qt::AlignHCenter);
    if (action_) {
        stack->addSpacing(16);
        stack->addWidget(action_, 0, Qt::AlignHCenter);
    }
}

void ZVEmptyState::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Labels wrap at the block's width, capped at 300; the tolerance keeps
    // the second layout pass from starting a third.
    const int w = std::min(width(), int(maxWidth));
    bool changed = false;
    for (ZVLabel* label : {heading_, body_}) {
        if (w > 0 && std::abs(label->maximumWidth() - w) > 0) {
            label->setMaximumWidth(w);
            changed = true;
        }
    }
    if (changed && layout())
        layout()->activate();
}
