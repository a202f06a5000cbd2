#pragma once

#include "design/ZVAnimation.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPainterPath>
#include <QPointer>
#include <QRectF>
#include <QTransform>
#include <QWidget>

#include <memory>
#include <vector>

class QPainter;
class QPixmap;
class QWidget;
class ZVLayerEffect;

// The layer of a widget, the counterpart of the Core Animation layer the
// design layer animates. Qt widgets have none, so the design layer keeps its
// own:
//
//  - `ZVLayer::of(widget)` makes the widget "layer-backed": it attaches a
//    ZVLayer (a child object, gone with the widget) and a QGraphicsEffect
//    that draws the widget's picture through the layer: shadow, background
//    colour, the widget's own painting (children included), border, sublayers,
//    all under the layer's transform and opacity. The widget paints itself as
//    usual and needs to know nothing of its layer. A widget already carrying
//    another graphics effect, and a window, are not given one (window alpha
//    goes through QWidget::setWindowOpacity instead); their layer keeps its
//    values but draws nothing until it is placed in a parent (a widget made
//    without a parent is a window until then).
//  - Geometry is the widget's (y grows downwards: every widget is "flipped").
//    A widget layer transforms about its top-left corner, so a scale about
//    the centre is built as translate(c) · scale · translate(−c); a sublayer
//    transforms about its own centre. Shadow offsets are in screen direction.
//  - Each property has its own value (the model) and an on-screen value (the
//    presentation): the model with the running animations applied.
//    `add(key, animation)` runs an animation under a key; adding under a key
//    that is running replaces that animation (its `done` gets false). An
//    animation that ends is removed and the property shows its own value
//    again, unless it `holdsAtEnd`.
//  - Sublayers (shapes, gradients, pictures) are drawn above the widget's
//    painting, in order, each with a name by which it can be found again.
//  - Time comes from `ZVLayer::now()`, a monotonic clock that tests may move
//    forward with `skipTime`.
class ZVLayer : public QObject {
    Q_OBJECT
public:
    // The layer of a widget, made (and the widget layer-backed) on first use.
    static ZVLayer* of(QWidget* widget);
    // The widget's layer when it has one.
    static ZVLayer* existing(const QWidget* widget);

    // A free-standing layer, to become a sublayer or a mask.
    explicit ZVLayer(QObject* parent = nullptr);
    ~ZVLayer() override;

    QWidget* widget() const { return widget_; }
    // True when the layer is drawn (a widget layer with its effect, or a sublayer).
    bool isDrawn() const;

    QString name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    // Bounds: the widget's rectangle, or the sublayer's frame size at (0, 0).
    QRectF bounds() const;
    // Where a sublayer sits in its superlayer.
    QRectF frame() const { return frame_; }
    void setFrame(const QRectF& frame);

    // --- model values -----------------------------------------------------
    QTransform transform() const;
    void setTransform(const QTransform& transform);
    qreal opacity() const;
    void setOpacity(qreal opacity);
    QColor backgroundColor() const;  // invalid: none
    void setBackgroundColor(const QColor& color);
    QColor borderColor() const;
    void setBorderColor(const QColor& color);
    qreal borderWidth() const { return borderWidth_; }
    void setBorderWidth(qreal width);
    qreal cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(qreal radius);
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks);
    QColor shadowColor() const { return shadowColor_; }
    void setShadowColor(const QColor& color);
    qreal shadowOpacity() const;
    void setShadowOpacity(qreal opacity);
    QPointF shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(const QPointF& offset);
    qreal shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(qreal radius);

    // Shape content (a shape layer): path in the layer's own coordinates.
    QPainterPath path() const { return path_; }
    void setPath(const QPainterPath& path);
    QColor fillColor() const { return fillColor_; }
    void setFillColor(const QColor& color);
    QColor strokeColor() const { return strokeColor_; }
    void setStrokeColor(const QColor& color);
    qreal lineWidth() const { return lineWidth_; }
    void setLineWidth(qreal width);
    bool roundCaps() const { return roundCaps_; }
    void setRoundCaps(bool round);
    qreal strokeStart() const;
    void setStrokeStart(qreal start);
    qreal strokeEnd() const;
    void setStrokeEnd(qreal end);

    // Gradient content (a gradient layer): colours at locations along the
    // line from `start` to `end` in unit coordinates of the bounds.
    void setGradient(const QList<QColor>& colors, const QList<qreal>& locations, QPointF start, QPointF end);
    QList<QColor> gradientColors() const { return gradientColors_; }

    // Picture content, drawn into the bounds.
    void setContents(const QImage& image);
    QImage contents() const { return contents_; }

    // --- sublayers --------------------------------------------------------
    // Takes ownership.
    void addSublayer(ZVLayer* layer);
    void removeFromSuperlayer();
    ZVLayer* superlayer() const { return superlayer_; }
    QList<ZVLayer*> sublayers() const;
    QList<ZVLayer*> sublayers(const QString& name) const;
    // The layer whose alpha masks this one (owned); nullptr to remove.
    void setMask(ZVLayer* mask);
    ZVLayer* mask() const { return mask_; }

    // --- animations -------------------------------------------------------
    void add(const QString& key, ZVAnimation animation);
    void remove(const QString& key);
    void removeAll();
    const ZVAnimation* animation(const QString& key) const;
    QStringList animationKeys() const;

    // The value on screen now of a key path.
    QVariant presentation(const QString& keyPath) const;
    QTransform presentationTransform() const;
    qreal presentationOpacity() const;

    // --- clock ------------------------------------------------------------
    // Seconds on the animation clock.
    static double now();
    // Moves the clock forward and advances every running animation (tests).
    static void skipTime(double seconds);

    // Draws the layer tree. For a widget layer `source` is the widget's own
    // picture at `sourceOffset`; the painter is in the layer's coordinates.
    void render(QPainter* painter, const QPixmap* source = nullptr, QPointF sourceOffset = {}) const;
    // How far the drawing reaches beyond the bounds (shadow, transform, sublayers).
    QRectF drawnRect() const;

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Running {
        QString key;
        ZVAnimation animation;
        QVariant start, end;
        double begin = 0;
        bool finished = false;
    };

    QVariant model(const QString& keyPath) const;
    void setModel(const QString& keyPath, const QVariant& value);
    void touch();
    void tick();
    bool isPlain() const;
    void installEffect();
    void renderBody(QPainter* painter, const QPixmap* source, QPointF sourceOffset) const;
    void renderContent(QPainter* painter) const;
    static void tickAll();

    QPointer<QWidget> widget_;
    ZVLayerEffect* effect_ = nullptr;
    ZVLayer* superlayer_ = nullptr;
    ZVLayer* mask_ = nullptr;
    std::vector<ZVLayer*> sublayers_;
    QString name_;
    QRectF frame_;
    QHash<QString, QVariant> model_;
    qreal borderWidth_ = 0;
    qreal cornerRadius_ = 0;
    bool masksToBounds_ = false;
    QColor shadowColor_ = QColor(0, 0, 0);
    QPointF shadowOffset_ = {0, 3};
    qreal shadowRadius_ = 3;
    QPainterPath path_;
    QColor fillColor_;
    QColor strokeColor_;
    qreal lineWidth_ = 1;
    bool roundCaps_ = false;
    QList<QColor> gradientColors_;
    QList<qreal> gradientLocations_;
    QPointF gradientStart_, gradientEnd_;
    QImage contents_;
    std::vector<Running> running_;

    friend class ZVLayerEffect;
};
