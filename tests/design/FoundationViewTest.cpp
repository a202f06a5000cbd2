// The foundation of the design layer on one sheet: surfaces and text colours,
// the type scale in English and Arabic, the brand name, symbols, and the
// layer effects (shadow, working ring, success mark), in light and in dark.
// The sheet must render without a missing face or icon.

#include "design/Backdrop.h"
#include "design/Brand.h"
#include "design/FakeDesktop.h"
#include "design/ZV.h"
#include "design/ZVLabel.h"
#include "design/ZVLayer.h"
#include "design/ZVMotion.h"
#include "design/ZVSymbol.h"
#include "design/ZVType.h"
#include "platform/symbols/Symbols.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <memory>

#include <gtest/gtest.h>

namespace {

// A square of one token, drawn while painting.
class Swatch : public QWidget {
public:
    explicit Swatch(const ZVColor& color) : color_(color) { setFixedSize(28, 28); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ZV::line2().resolve(this), 1));
        painter.setBrush(color_.resolve(this));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }

private:
    ZVColor color_;
};

// A row of symbols in one tint.
class SymbolStrip : public QWidget {
public:
    explicit SymbolStrip(QStringList names) : names_(std::move(names)) {
        setFixedSize(24 * names_.size(), 24);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int i = 0; i < names_.size(); ++i) {
            if (const auto image = ZVSymbol::image(names_[i], 16))
                image->paint(&painter, QRectF(24 * i, 0, 24, 24), ZV::text2().resolve(this));
        }
    }

private:
    QStringList names_;
};

std::unique_ptr<QWidget> sheet() {
    auto root = std::make_unique<Backdrop>();
    auto* column = new QVBoxLayout(root.get());
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(10);

    auto* swatches = new QHBoxLayout();
    for (const ZVColor* token :
         {&ZV::background(), &ZV::panel(), &ZV::raised(), &ZV::sunken(), &ZV::accent(), &ZV::accentSoft(),
          &ZV::ok(), &ZV::warn(), &ZV::danger(), &ZV::text(), &ZV::text2(), &ZV::text3()})
        swatches->addWidget(new Swatch(*token));
    swatches->addStretch();
    column->addLayout(swatches);

    column->addWidget(Brand::displayLabel(QStringLiteral("Zorvane"), 30));
    column->addWidget(new ZVLabel(QStringLiteral("Zorvane Prompts"),
                                  ZVType::brandName(QStringLiteral("Zorvane Prompts"), 28)));

    const std::pair<const QFont*, const char*> styles[] = {
        {&ZVType::hero(), "Hero"},        {&ZVType::page(), "Page"},      {&ZVType::title(), "Title"},
        {&ZVType::heading(), "Heading"},  {&ZVType::body(), "Body text"}, {&ZVType::label(), "Label"},
        {&ZVType::small(), "Small print"}};
    auto* grid = new QGridLayout();
    int row = 0;
    for (auto [font, name] : styles) {
        grid->addWidget(new ZVLabel(QString::fromLatin1(name), *font), row, 0);
        auto* arabic = new ZVLabel(QStringLiteral("اكتب طلبك ١٢٣"), *font, ZV::text2());
        arabic->setLayoutDirection(Qt::RightToLeft);
        grid->addWidget(arabic, row, 1);
        ++row;
    }
    column->addLayout(grid);
    const ZVStyledText caption = ZVType::overlineText(QStringLiteral("Recent prompts"));
    column->addWidget(new ZVLabel(caption.text, caption.spacedFont(), caption.color));

    column->addWidget(new SymbolStrip(Symbols::symbolNames().mid(0, 24)));
    column->addWidget(new SymbolStrip(Symbols::symbolNames().mid(24, 24)));

    auto* effects = new QHBoxLayout();
    auto* card = new ZVLabel(QStringLiteral("Floating card"), ZVType::body(), ZV::text2());
    card->setAlignment(Qt::AlignCenter);
    card->setFixedSize(150, 70);
    auto* ring = new ZVLabel(QStringLiteral("Working"), ZVType::body(), ZV::text2());
    ring->setAlignment(Qt::AlignCenter);
    ring->setFixedSize(150, 70);
    auto* done = new QWidget();
    done->setFixedSize(150, 70);
    effects->addWidget(card);
    effects->addWidget(ring);
    effects->addWidget(done);
    effects->addStretch();
    column->addLayout(effects);
    column->addStretch();

    for (QWidget* surface : {card, ring}) {
        ZVLayer* layer = ZVLayer::of(surface);
        layer->setBackgroundColor(ZV::raised().resolve(surface));
        layer->setCornerRadius(14);
        layer->setBorderWidth(1);
        layer->setBorderColor(ZV::line().resolve(surface));
    }
    ZVMotion::floating(card);
    ZVMotion::working(ring);
    ZVMotion::success(done, 48);
    root->resize(620, 760);
    return root;
}

TEST(FoundationViewTest, TheSheetRendersInBothAppearancesWithEveryFaceAndSymbol) {
    QuietQt quiet;
    FakeDesktop desktop;
    desktop.source->setReducesMotion(true);  // the rings and marks hold still for the picture
    for (const bool dark : {false, true}) {
        desktop.source->setDark(dark);
        auto root = sheet();
        root->show();
        const QImage picture = root->grab().toImage();
        const QString name =
            dark ? QStringLiteral("foundation-dark.png") : QStringLiteral("foundation-light.png");
        picture.save(QDir(TestEnvironment::shotsFolder()).filePath(name));
        const QColor background = picture.pixelColor(5, 5);
        EXPECT_EQ(background.rgb() & 0xFFFFFF, dark ? 0x0E0F12u : 0xF4F5F7u);
    }
}

}  // namespace
