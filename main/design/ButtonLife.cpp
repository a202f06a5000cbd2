#include "design/ButtonLife.h"

#include "design/Motion.h"
#include "design/ZVLayer.h"
#include "design/ZVRadius.h"

#include <QAbstractButton>
#include <QEvent>

bool ButtonLife::isRoundRect(const QObject* object) {
    return qobject_cast<const QAbstractButton*>(object) && object->property(roundRectProperty).toBool();
}

bool ButtonLife::isAttached(const QAbstractButton* button) {
    return button && button->findChild<ButtonLife*>(QString(), Qt::FindDirectChildrenOnly);
}

void ButtonLife::attach(QAbstractButton* button) {
    if (!button || isAttached(button))
        return;
    auto* life = new ButtonLife(button);
    ZVLayer* layer = ZVLayer::of(button);
    layer->setCornerRadius(ZVRadius::tiny);
    button->installEventFilter(life);
}

ButtonLife::ButtonLife(QAbstractButton* button) : QObject(button), button_(button) {}

bool ButtonLife::eventFilter(QObject* watched, QEvent* event) {
    if (watched != button_)
        return false;
    if (event->type() == QEvent::Enter && button_->isEnabled())
        Motion::fade(button_, QColor(ZV::hover()), 0.18);
    else if (event->type() == QEvent::Leave)
        Motion::fade(button_, std::nullopt, 0.18);
    return false;
}
