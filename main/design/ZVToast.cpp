#include "design/ZVToast.h"

#include "design/KeepPainted.h"
#include "design/ZVGlassView.h"
#include "design/ZVLanguage.h"
#include "design/ZVMotion.h"
#include "design/ZVSymbol.h"
#include "design/ZVType.h"
#include "platform/announcer/Announcer.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace {

constexpr int bottomGap = 20;

QList<QWidget*> cardsIn(QWidget* window) {
    return window->findChildren<QWidget*>(ZVToast::cardID, Qt::FindDirectChildrenOnly);
}

// Keeps the card centred, 20 points above the window's bottom edge, as the
// window changes size.
class CardPlacement : public QObject {
public:
    CardPlacement(QWidget* card, QWidget* window) : QObject(card), card_(card), window_(window) {
        window->installEventFilter(this);
        place();
    }

    void place() {
        if (!card_ || !window_)
            return;
        const QSize size = card_->sizeHint();
        card_->setGeometry((window_->width() - size.width()) / 2,
                           window_->height() - bottomGap - size.height(), size.width(), size.height());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
            place();
        return false;
    }

private:
    QPointer<QWidget> card_;
    QPointer<QWidget> window_;
};

}  // namespace

namespace ZVToast {

void show(const QString& text, const QString& symbol, const ZVColor& tone, QWidget* window, double seconds) {
    if (!window)
        return;
    // A new toast replaces the one on show at once.
    for (QWidget* old : cardsIn(window))
        delete old;

    auto* card = new ZVGlassView(10, false, window);
    card->setObjectName(cardID);

    auto* icon = new QLabel(card);
    const auto image = ZVSymbol::image(symbol, 14, QFont::DemiBold);
    const int side = image ? int(image->size().width()) : 0;
    icon->setFixedSize(side, side);
    if (image) {
        keepPainted<QLabel>(icon, [image = *image, tone](QLabel* view) {
            view->setPixmap(image.pixmap(tone.resolve(view), view->devicePixelRatioF()));
        });
    }

    auto* label = new QLabel(ZVLanguage::digits(text), card);
    label->setFont(ZVType::label());
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    keepPainted<QLabel>(label, [](QLabel* view) {
        QPalette palette = view->palette();
        palette.setColor(QPalette::WindowText, ZV::text().resolve(view));
        view->setPalette(palette);
    });

    auto* line = new QHBoxLayout(card);
    line->setSpacing(8);
    // 12 before the symbol, 14 after the text, whichever way the line runs.
    if (card->isRightToLeft())
        line->setContentsMargins(14, 9, 12, 9);
    else
        line->setContentsMargins(12, 9, 14, 9);
    line->addWidget(icon, 0, Qt::AlignVCenter);
    line->addWidget(label, 0, Qt::AlignVCenter);

    new CardPlacement(card, window);
    card->show();
    card->raise();

    ZVMotion::stagger({card}, 14, 0);

    QPointer<QWidget> weak(card);
    QTimer::singleShot(int(std::lround(seconds * 1000)), card, [weak] {
        if (!weak)
            return;
        ZVMotion::fade(weak, 0, ZVMotion::fadeOut, [weak] {
            // Removed on the next turn of the event loop, never inside the fade's own call.
            QTimer::singleShot(0, weak, [weak] { delete weak.data(); });
        });
    });

    // The words as given, not the display form with converted digits.
    Announcer::announce(text, card);
}

int showing(QWidget* window) {
    return window ? int(cardsIn(window).size()) : 0;
}

}  // namespace ZVToast
