#include "design/ZVCard.h"

#include "design/KeepPainted.h"
#include "design/ZVBlend.h"
#include "design/ZVLayer.h"

#include <QEvent>

namespace {

const ZVColor& fillOf(ZVCard::Tone tone) {
    switch (tone) {
        case ZVCard::Tone::panel:
            return ZV::panel();
        case ZVCard::Tone::raised:
            return ZV::raised();
        case ZVCard::Tone::sunken:
            return ZV::sunken();
        case ZVCard::Tone::glass:
            return ZVBlend::glass();
    }
    return ZV::panel();
}

}  // namespace

ZVCard::ZVCard(qreal radius, QWidget* parent) : QWidget(parent), radius_(radius) {
    keepPainted<ZVCard>(this, [](ZVCard* view) { view->paint(); });
}

void ZVCard::setTone(Tone tone) {
    tone_ = tone;
    paint();
}

void ZVCard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        paint();
}

void ZVCard::paint() {
    ZVLayer* layer = ZVLayer::of(this);
    layer->setCornerRadius(radius_);
    layer->setBackgroundColor(fillOf(tone_).resolve(this));
    layer->setBorderWidth(1);
    layer->setBorderColor((tone_ == Tone::glass ? ZVBlend::glassEdge() : ZV::line()).resolve(this));
}
