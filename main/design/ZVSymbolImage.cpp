#include "design/ZVSymbolImage.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {
// A symbol drawn at a point size fills a square a little larger than the
// size, as text of that size would with its line height.
constexpr qreal sideForPointSize = 1.2;
}  // namespace

ZVSymbolImage::ZVSymbolImage(QString name, QByteArray svg, qreal pointSize, QFont::Weight weight,
                             QString label)
    : name_(std::move(name)),
      svg_(std::move(svg)),
      pointSize_(pointSize),
      weight_(weight),
      label_(std::move(label)) {}

QSizeF ZVSymbolImage::size() const {
    const qreal side = std::round(pointSize_ * sideForPointSize);
    return {side, side};
}

QPixmap ZVSymbolImage::pixmap(const QColor& tint, qreal devicePixelRatio) const {
    const QSize pixels = (size() * devicePixelRatio).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer renderer(svg_);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        // Only the symbol's shape counts: fill it with the tint.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

void ZVSymbolImage::paint(QPainter* painter, const QRectF& rect, const QColor& tint) const {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSizeF side = size();
    const QRectF target(rect.center() - QPointF(side.width() / 2, side.height() / 2), side);
    painter->drawPixmap(target, pixmap(tint, ratio), QRectF());
}

QIcon ZVSymbolImage::icon(const QColor& tint) const {
    QIcon result;
    result.addPixmap(pixmap(tint, 1.0));
    result.addPixmap(pixmap(tint, 2.0));
    return result;
}
