#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// A symbol at a point size: a one-colour template drawn in whatever tint the
// caller gives (the symbol's own colour never shows). Cheap to copy.
class ZVSymbolImage {
public:
    ZVSymbolImage(QString name, QByteArray svg, qreal pointSize, QFont::Weight weight, QString label);

    const QString& name() const { return name_; }
    qreal pointSize() const { return pointSize_; }
    QFont::Weight weight() const { return weight_; }
    // The accessibility description given when it was made.
    const QString& label() const { return label_; }

    // The square the symbol takes, in design points.
    QSizeF size() const;

    // Draws the symbol centred in `rect` in the tint.
    void paint(QPainter* painter, const QRectF& rect, const QColor& tint) const;
    // The symbol as a picture of `size()` at the device pixel ratio.
    QPixmap pixmap(const QColor& tint, qreal devicePixelRatio = 1.0) const;
    QIcon icon(const QColor& tint) const;

private:
    QString name_;
    QByteArray svg_;
    qreal pointSize_;
    QFont::Weight weight_;
    QString label_;
};
