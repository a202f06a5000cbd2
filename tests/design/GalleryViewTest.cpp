// Every control of the design layer, rendered offscreen in light and dark,
// in English and in Arabic (right-to-left), saved for a look and checked
// against the measures and colours it must have.

#include "design/Backdrop.h"
#include "design/FakeDesktop.h"
#include "design/ZVAppHeader.h"
#include "design/ZVBlend.h"
#include "design/ZVButton.h"
#include "design/ZVCard.h"
#include "design/ZVChip.h"
#include "design/ZVDots.h"
#include "design/ZVEmptyState.h"
#include "design/ZVGlassView.h"
#include "design/ZVIconButton.h"
#include "design/ZVLabel.h"
#include "design/ZVLanguage.h"
#include "design/ZVLayer.h"
#include "design/ZVPopoverPanel.h"
#include "design/ZVRow.h"
#include "design/ZVScoreRing.h"
#include "design/ZVSegmented.h"
#include "design/ZVSymbol.h"
#include "design/ZVTintedView.h"
#include "design/ZVToast.h"
#include "design/ZVWindow.h"
#include "support/TestEnvironment.h"
#include "vocabulary/L.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// What one check sees: the rendered picture and the named parts inside it.
struct Shot {
    QWidget* root = nullptr;
    QImage image;
    bool dark = false;
    bool arabic = false;
    QHash<QString, QWidget*> parts;

    QWidget* part(const QString& name) const { return parts.value(name); }

    // The value of a token as drawn here.
    QColor token(const ZVColor& color) const { return color.value(dark); }
    QColor background() const { return token(ZV::background()); }

    // The pixel at a point of a part.
    QColor at(const QString& name, QPoint point) const {
        const QPoint p = part(name)->mapTo(root, point);
        return image.pixelColor(p);
    }
};

// `top` laid over `bottom`.
QColor over(const QColor& top, const QColor& bottom) {
    const double a = top.alphaF();
    auto mix = [a](double t, double b) { return int(std::lround(t * a + b * (1 - a))); };
    return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                  mix(top.blue(), bottom.blue()));
}

bool near(const QColor& a, const QColor& b, int tolerance = 3) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

#define EXPECT_COLOUR(actual, expected)                                                         \
    EXPECT_PRED2([](const QColor& a, const QColor& e) { return near(a, e); }, actual, expected) \
        << "drawn " << (actual).name().toStdString() << ", wanted " << (expected).name().toStdString()

// The horizontal extent of the pixels of a part that differ clearly from `fill`.
std::pair<int, int> inkSpan(const Shot& shot, const QString& name, const QColor& fill) {
    QWidget* w = shot.part(name);
    int left = w->width(), right = -1;
    // The middle band, clear of the rounded corners.
    for (int y = w->height() / 4; y < w->height() * 3 / 4; ++y) {
        for (int x = 2; x < w->width() - 2; ++x) {
            if (!near(shot.at(name, QPoint(x, y)), fill, 40)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

// Whether any pixel of the columns [x0, x1] of a part, in its middle band,
// differs clearly from `fill`.
bool inkIn(const Shot& shot, const QString& name, const QColor& fill, int x0, int x1) {
    QWidget* w = shot.part(name);
    for (int y = w->height() / 4; y < w->height() * 3 / 4; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (!near(shot.at(name, QPoint(x, y)), fill, 40))
                return true;
        }
    }
    return false;
}

// Whether some pixel of a part shows the colour: text drawn in its ink has
// fully covered pixels in the middle of its strokes.
bool shows(const Shot& shot, const QString& name, const QColor& colour) {
    QWidget* w = shot.part(name);
    for (int y = 0; y < w->height(); ++y) {
        for (int x = 0; x < w->width(); ++x) {
            if (near(shot.at(name, QPoint(x, y)), colour, 6))
                return true;
        }
    }
    return false;
}

struct Entry {
    const char* name;
    QSize size;
    // Builds the control into the host (or a window of its own, returned as the root).
    std::function<QWidget*(QWidget* host, QHash<QString, QWidget*>& parts)> build;
    std::function<void(const Shot&)> check;
};

QWidget* column(QWidget* host, const QList<QWidget*>& items, int spacing = 10) {
    auto* box = new QVBoxLayout(host);
    box->setContentsMargins(16, 16, 16, 16);
    box->setSpacing(spacing);
    for (QWidget* item : items)
        box->addWidget(item, 0, Qt::AlignLeading | Qt::AlignTop);
    box->addStretch(1);
    return host;
}

QWidget* row(const QList<QWidget*>& items) {
    auto* line = new QWidget;
    auto* box = new QHBoxLayout(line);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(10);
    for (QWidget* item : items)
        box->addWidget(item, 0, Qt::AlignVCenter);
    box->addStretch(1);
    return line;
}

QString pick(const QString& english, const QString& arabic) {
    return ZVLanguage::t(english, arabic);
}

const Entry entries[] = {
    {"glassview",
     {220, 140},
     [](QWidget* host, auto& parts) {
         auto* glass = new ZVGlassView(14);
         glass->setFixedSize(160, 80);
         auto* empty = new ZVGlassView(0);
         empty->setFixedSize(60, 20);
         parts["glass"] = glass;
         parts["square"] = empty;
         return column(host, {glass, empty});
     },
     [](const Shot& s) {
         EXPECT_EQ(ZVLayer::existing(s.part("glass"))->cornerRadius(), 14);
         EXPECT_COLOUR(s.at("glass", {80, 40}), s.token(ZV::raised()));
         // The rim runs along the edge; the rounded corner shows what lies behind.
         EXPECT_COLOUR(s.at("glass", {80, 0}), over(s.token(ZV::line()), s.token(ZV::raised())));
         EXPECT_COLOUR(s.at("glass", {0, 0}), s.background());
         EXPECT_EQ(ZVLayer::existing(s.part("square"))->borderWidth(), 0);
     }},
    {"card",
     {420, 110},
     [](QWidget* host, auto& parts) {
         QList<QWidget*> cards;
         const char* names[] = {"panel", "raised", "sunken", "glass"};
         for (int i = 0; i < 4; ++i) {
             auto* card = new ZVCard(14);
             card->setTone(ZVCard::Tone(i));
             card->setFixedSize(80, 60);
             parts[names[i]] = card;
             cards << card;
         }
         return column(host, {row(cards)});
     },
     [](const Shot& s) {
         EXPECT_COLOUR(s.at("panel", {40, 30}), s.token(ZV::panel()));
         EXPECT_COLOUR(s.at("raised", {40, 30}), s.token(ZV::raised()));
         EXPECT_COLOUR(s.at("sunken", {40, 30}), s.token(ZV::sunken()));
         // The glass tone is the same faint white in both appearances.
         EXPECT_COLOUR(s.at("glass", {40, 30}), over(ZVBlend::glass().light(), s.background()));
         EXPECT_COLOUR(s.at("glass", {40, 0}),
                       over(ZVBlend::glassEdge().light(), over(ZVBlend::glass().light(), s.background())));
         EXPECT_COLOUR(s.at("panel", {40, 0}), over(s.token(ZV::line()), s.token(ZV::panel())));
     }},
    {"button",
     {460, 170},
     [](QWidget* host, auto& parts) {
         auto* primary = new ZVButton(pick("Send", "إرسال"), ZVButton::Kind::primary, ZVButton::Size::regular,
                                      "paperplane.fill");
         auto* secondary = new ZVButton(pick("Copy", "نسخ"), ZVButton::Kind::secondary);
         auto* quiet = new ZVButton(pick("Later", "لاحقًا"), ZVButton::Kind::quiet);
         auto* danger = new ZVButton(pick("Delete", "حذف"), ZVButton::Kind::danger);
         auto* small = new ZVButton(pick("Small", "صغير"), ZVButton::Kind::secondary, ZVButton::Size::small);
         auto* large = new ZVButton(pick("Write 3 prompts", "اكتب 3 أوامر"), ZVButton::Kind::primary,
                                    ZVButton::Size::large);
         auto* off = new ZVButton(pick("Unavailable", "غير متاح"), ZVButton::Kind::primary);
         off->setEnabled(false);
         parts["primary"] = primary;
         parts["secondary"] = secondary;
         parts["quiet"] = quiet;
         parts["danger"] = danger;
         parts["small"] = small;
         parts["large"] = large;
         parts["off"] = off;
         return column(host, {row({primary, secondary, quiet, danger}), row({small, large, off})});
     },
     [](const Shot& s) {
         const int h = 16;
         EXPECT_EQ(s.part("small")->height(), 26);
         EXPECT_EQ(s.part("primary")->height(), 32);
         EXPECT_EQ(s.part("large")->height(), 40);
         EXPECT_EQ(ZVLayer::existing(s.part("small"))->cornerRadius(), 7);
         EXPECT_EQ(ZVLayer::existing(s.part("primary"))->cornerRadius(), 8);
         EXPECT_EQ(ZVLayer::existing(s.part("large"))->cornerRadius(), 10);
         EXPECT_COLOUR(s.at("primary", {4, h}), s.token(ZV::accent()));
         EXPECT_COLOUR(s.at("secondary", {4, h}), over(s.token(ZV::fill()), s.background()));
         EXPECT_COLOUR(s.at("quiet", {4, h}), s.background());
         EXPECT_COLOUR(s.at("danger", {4, h}), s.background());
         // A disabled button is the same button at alpha 0.4.
         EXPECT_COLOUR(s.at("off", {4, h}),
                       over(ZVColor(s.token(ZV::accent())).withAlpha(0.4).light(), s.background()));
         // Title and symbol keep the size's padding on either side.
         for (const char* name : {"primary", "large"}) {
             auto* button = static_cast<ZVButton*>(s.part(name));
             const int padding = int(ZVButton::padding(button->size()));
             const auto [left, right] = inkSpan(s, name, s.token(ZV::accent()));
             EXPECT_GE(left, padding - 2) << name;
             EXPECT_LE(right, button->width() - padding + 1) << name;
             EXPECT_GT(right, left) << name;
         }
     }},
    {"iconbutton",
     {200, 80},
     [](QWidget* host, auto& parts) {
         auto* plain = new ZVIconButton("doc.on.doc", pick("Copy", "نسخ"));
         auto* lit = new ZVIconButton("mic.fill", pick("Dictate", "إملاء"), 32);
         lit->setLit(true);
         parts["plain"] = plain;
         parts["lit"] = lit;
         return column(host, {row({plain, lit})});
     },
     [](const Shot& s) {
         EXPECT_EQ(s.part("plain")->size(), QSize(28, 28));
         EXPECT_EQ(s.part("lit")->size(), QSize(32, 32));
         EXPECT_EQ(ZVLayer::existing(s.part("plain"))->cornerRadius(), 7);
         EXPECT_EQ(ZVLayer::existing(s.part("lit"))->cornerRadius(), 9);
         EXPECT_COLOUR(s.at("plain", {3, 14}), s.background());
         EXPECT_COLOUR(s.at("lit", {3, 16}), over(s.token(ZV::accentSoft()), s.background()));
         EXPECT_EQ(static_cast<ZVIconButton*>(s.part("lit"))->ink(), s.token(ZV::accentText()));
         EXPECT_EQ(static_cast<ZVIconButton*>(s.part("plain"))->ink(), s.token(ZV::text2()));
     }},
    {"chip",
     {360, 80},
     [](QWidget* host, auto& parts) {
         auto* off = new ZVChip(pick("Formal", "رسمي"));
         auto* on = new ZVChip(pick("Friendly", "ودّي"), "sparkles");
         on->setOn(true);
         parts["off"] = off;
         parts["on"] = on;
         return column(host, {row({off, on})});
     },
     [](const Shot& s) {
         for (const char* name : {"off", "on"}) {
             auto* chip = static_cast<ZVChip*>(s.part(name));
             EXPECT_EQ(chip->height(), 26);
             EXPECT_EQ(ZVLayer::existing(chip)->cornerRadius(), 13);
             EXPECT_EQ(chip->width(), int(std::ceil(chip->faceWidth() + (chip->hasSymbol() ? 34 : 22))));
         }
         EXPECT_COLOUR(s.at("off", {5, 13}), over(s.token(ZV::fill()), s.background()));
         EXPECT_COLOUR(s.at("on", {5, 13}), over(s.token(ZV::accentSoft()), s.background()));
         EXPECT_EQ(static_cast<ZVChip*>(s.part("on"))->ink(), s.token(ZV::accentText()));
         EXPECT_EQ(static_cast<ZVChip*>(s.part("off"))->ink(), s.token(ZV::text2()));
         // The symbol leads, 17 points in from the leading edge, with the
         // 4-point gap to the title after it: on the left, or the right in Arabic.
         auto* chip = static_cast<ZVChip*>(s.part("on"));
         const QColor fill = over(s.token(ZV::accentSoft()), s.background());
         const int side = 13, w = chip->width();
         auto leading = [&](int from, int to) {
             return s.arabic ? std::pair(w - 1 - to, w - 1 - from) : std::pair(from, to);
         };
         const auto symbol = leading(17, 17 + side - 1);
         const auto gap = leading(17 + side + 1, 17 + side + 3);
         EXPECT_TRUE(inkIn(s, "on", fill, symbol.first, symbol.second));
         EXPECT_FALSE(inkIn(s, "on", fill, gap.first, gap.second));
     }},
    {"segmented",
     {360, 80},
     [](QWidget* host, auto& parts) {
         auto* control =
             new ZVSegmented({pick("Chat", "محادثة"), pick("Write", "كتابة"), pick("Library", "المكتبة")},
                             {std::nullopt, QStringLiteral("pencil"), std::nullopt}, 1);
         parts["control"] = control;
         parts["first"] = control->buttons().at(0);
         parts["selected"] = control->buttons().at(1);
         parts["pill"] = control->pill();
         return column(host, {control});
     },
     [](const Shot& s) {
         auto* control = static_cast<ZVSegmented*>(s.part("control"));
         EXPECT_EQ(control->height(), 30);
         EXPECT_EQ(ZVLayer::existing(control)->cornerRadius(), 9);
         EXPECT_EQ(s.part("pill")->geometry(), s.part("selected")->geometry());
         EXPECT_EQ(s.part("selected")->height(), 26);
         EXPECT_COLOUR(s.at("selected", {3, 13}), s.token(ZV::raised()));
         EXPECT_COLOUR(s.at("first", {3, 4}), s.token(ZV::sunken()));
         // The first segment leads: at the left, or at the right in Arabic.
         const bool firstOnLeft = s.part("first")->x() < s.part("selected")->x();
         EXPECT_EQ(firstOnLeft, !s.arabic);
     }},
    {"row",
     {300, 130},
     [](QWidget* host, auto& parts) {
         auto* chosen =
             new ZVRow(QStringLiteral("sparkles"), pick("Studio", "الاستوديو"),
                       pick("Write a prompt step by step", "اكتب أمرًا خطوة بخطوة"), QStringLiteral("12"));
         chosen->setSelected(true);
         auto* plain = new ZVRow(QStringLiteral("clock.arrow.circlepath"), pick("History", "السجل"));
         for (ZVRow* r : {chosen, plain})
             r->setFixedWidth(260);
         parts["chosen"] = chosen;
         parts["plain"] = plain;
         parts["symbol"] = chosen->symbolView();
         parts["title"] = chosen->titleLabel();
         parts["detail"] = chosen->detailLabel();
         parts["plainTitle"] = plain->titleLabel();
         return column(host, {chosen, plain}, 4);
     },
     [](const Shot& s) {
         EXPECT_GE(s.part("chosen")->height(), 44);
         EXPECT_TRUE(shows(s, "title", s.token(ZV::accentText())));
         EXPECT_TRUE(shows(s, "detail", s.token(ZV::text3())));
         EXPECT_TRUE(shows(s, "plainTitle", s.token(ZV::text())));
         // No taller than its two lines and margins need.
         auto* chosen = static_cast<ZVRow*>(s.part("chosen"));
         EXPECT_EQ(chosen->height(), std::max(44, 6 + chosen->titleLabel()->height() + 1 +
                                                      chosen->detailLabel()->height() + 6));
         EXPECT_LT(chosen->detailLabel()->height(), 2 * chosen->detailLabel()->fontMetrics().lineSpacing());
         EXPECT_GE(s.part("plain")->height(), 32);
         EXPECT_EQ(ZVLayer::existing(s.part("chosen"))->cornerRadius(), 8);
         EXPECT_COLOUR(s.at("chosen", {3, 22}), over(s.token(ZV::accentSoft()), s.background()));
         EXPECT_COLOUR(s.at("plain", {3, 16}), s.background());
         const QWidget* symbol = s.part("symbol");
         const QPoint symbolAt = symbol->mapTo(s.part("chosen"), QPoint(0, 0));
         // 8 points from the leading edge.
         if (s.arabic)
             EXPECT_EQ(s.part("chosen")->width() - (symbolAt.x() + symbol->width()), 8);
         else
             EXPECT_EQ(symbolAt.x(), 8);
     }},
    {"window",
     {320, 120},
     [](QWidget* host, auto& parts) {
         ZVWindow::style(host);
         QPixmap logo(40, 40);
         logo.fill(ZV::accent().light());
         auto* header = new ZVAppHeader(QStringLiteral("Zorvane Prompts"), logo);
         auto* action = new ZVButton(pick("Open", "فتح"), ZVButton::Kind::primary);
         parts["header"] = header;
         parts["icon"] = header->iconView();
         parts["name"] = header->nameLabel();
         return column(host, {header, action});
     },
     [](const Shot& s) {
         EXPECT_COLOUR(s.image.pixelColor(2, 2), s.background());
         EXPECT_EQ(s.part("icon")->size(), QSize(20, 20));
         EXPECT_EQ(s.part("header")->accessibleName(), QStringLiteral("Zorvane Prompts"));
         EXPECT_TRUE(shows(s, "name", s.token(ZV::text())));
         const bool iconOnLeft = s.part("icon")->x() < s.part("name")->x();
         EXPECT_EQ(iconOnLeft, !s.arabic);
     }},
    {"popover",
     {260, 140},
     [](QWidget*, auto& parts) {
         auto* panel = new ZVPopoverPanel(QSize(260, 140));
         auto* inside = new QVBoxLayout(panel->surface());
         inside->setContentsMargins(14, 14, 14, 14);
         inside->addWidget(
             new ZVLabel(pick("Send this prompt to the chat?", "هل ترسل هذا الأمر إلى المحادثة؟")));
         inside->addWidget(new ZVButton(pick("Send", "إرسال"), ZVButton::Kind::primary), 0,
                           Qt::AlignTrailing);
         parts["surface"] = panel->surface();
         return panel;
     },
     [](const Shot& s) {
         EXPECT_COLOUR(s.at("surface", {6, 70}), s.token(ZV::raised()));
         EXPECT_EQ(s.image.pixelColor(0, 0).alpha(), 0);
     }},
    {"scorering",
     {360, 130},
     [](QWidget* host, auto& parts) {
         auto* weak = new ZVScoreRing;
         weak->setScore(39);
         auto* strong = new ZVScoreRing;
         strong->setScore(85);
         auto* none = new ZVScoreRing;
         for (ZVScoreRing* ring : {weak, strong, none})
             ring->setFixedSize(96, 96);
         parts["weak"] = weak;
         parts["strong"] = strong;
         parts["none"] = none;
         return column(host, {row({weak, strong, none})});
     },
     [](const Shot& s) {
         // Twelve o'clock carries the start of every arc; six o'clock only
         // the arc of a score past 50; nine o'clock only one past 75.
         EXPECT_COLOUR(s.at("weak", {48, 4}), s.token(ZV::danger()));
         EXPECT_COLOUR(s.at("weak", {48, 92}), over(s.token(ZV::line2()), s.background()));
         EXPECT_COLOUR(s.at("strong", {48, 92}), s.token(ZV::ok()));
         EXPECT_COLOUR(s.at("strong", {4, 48}), s.token(ZV::ok()));
         EXPECT_COLOUR(s.at("none", {48, 4}), over(s.token(ZV::line2()), s.background()));
         EXPECT_COLOUR(s.at("none", {48, 48}), s.background());
     }},
    {"toast",
     {380, 140},
     [](QWidget* host, auto& parts) {
         host->setFixedSize(380, 140);
         ZVToast::show(pick("Copied 3 prompts", "نُسخت 3 أوامر"), QStringLiteral("checkmark.circle.fill"),
                       ZV::ok(), host, 60);
         QWidget* card = host->findChild<QWidget*>(ZVToast::cardID);
         parts["card"] = card;
         for (QWidget* child : card->findChildren<QWidget*>()) {
             if (auto* label = qobject_cast<QLabel*>(child))
                 parts[label->pixmap().isNull() ? "label" : "icon"] = label;
         }
         return host;
     },
     [](const Shot& s) {
         QWidget* card = s.part("card");
         EXPECT_EQ(card->geometry().center().x(), s.root->rect().center().x());
         EXPECT_EQ(s.root->height() - card->geometry().bottom() - 1, 20);
         EXPECT_COLOUR(s.at("card", {4, card->height() / 2}), s.token(ZV::raised()));
         EXPECT_TRUE(shows(s, "label", s.token(ZV::text())));
         EXPECT_TRUE(shows(s, "icon", s.token(ZV::ok())));
         const bool iconOnLeft = s.part("icon")->x() < s.part("label")->x();
         EXPECT_EQ(iconOnLeft, !s.arabic);
         EXPECT_EQ(static_cast<QLabel*>(s.part("label"))->text(),
                   s.arabic ? QStringLiteral("نُسخت ٣ أوامر") : QStringLiteral("Copied 3 prompts"));
     }},
    {"emptystate",
     {380, 300},
     [](QWidget* host, auto& parts) {
         auto* empty = new ZVEmptyState(
             QStringLiteral("star"), pick("No saved prompts yet", "لا أوامر محفوظة بعد"),
             pick("Prompts you star in the panel appear here, ready to use again in any chat.",
                  "تظهر هنا الأوامر التي تميّزها بنجمة في اللوحة، جاهزة لاستخدامها من جديد في أي محادثة."),
             new ZVButton(pick("Write a prompt", "اكتب أمرًا"), ZVButton::Kind::primary));
         auto* box = new QVBoxLayout(host);
         box->setContentsMargins(10, 20, 10, 10);
         box->addWidget(empty);
         parts["empty"] = empty;
         parts["badge"] = empty->badge();
         parts["body"] = empty->body();
         parts["heading"] = empty->heading();
         return host;
     },
     [](const Shot& s) {
         EXPECT_EQ(s.part("badge")->size(), QSize(44, 44));
         EXPECT_COLOUR(s.at("badge", {3, 22}), over(s.token(ZV::hover()), s.background()));
         EXPECT_EQ(s.part("body")->width(), ZVEmptyState::maxWidth);
         EXPECT_TRUE(shows(s, "heading", s.token(ZV::text())));
         EXPECT_TRUE(shows(s, "body", s.token(ZV::text2())));
         EXPECT_NEAR(s.part("badge")->geometry().center().x(), s.part("empty")->rect().center().x(), 1);
     }},
    {"tinted",
     {200, 80},
     [](QWidget* host, auto& parts) {
         auto* tinted = new ZVTintedView(ZV::accentSoft(), 8, ZV::line2());
         tinted->setFixedSize(80, 30);
         auto* dots = new ZVDots;
         dots->setFixedSize(120, 24);
         parts["tinted"] = tinted;
         parts["dots"] = dots;
         return column(host, {tinted, dots});
     },
     [](const Shot& s) {
         EXPECT_COLOUR(s.at("tinted", {40, 15}), over(s.token(ZV::accentSoft()), s.background()));
         EXPECT_EQ(ZVLayer::existing(s.part("tinted"))->borderWidth(), 1);
         for (int x : {30, 60, 90})
             EXPECT_COLOUR(s.at("dots", {x, 12}), over(s.token(ZV::line2()), s.background()));
         EXPECT_COLOUR(s.at("dots", {45, 12}), s.background());
     }},
};

using Case = std::tuple<int, bool, bool>;  // entry, dark, arabic

class Gallery : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        TestEnvironment::reset();
        const bool arabic = std::get<2>(GetParam());
        L::setChoice(arabic ? QStringLiteral("ar") : QStringLiteral("en"));
        ZVLanguage::setArabic(arabic);
    }
    void TearDown() override { ZVLanguage::setArabic(false); }

    FakeDesktop desktop;
    QuietQt quiet;
};

TEST_P(Gallery, RendersWithItsMeasuresAndColours) {
    const auto [index, dark, arabic] = GetParam();
    const Entry& entry = entries[index];

    // Built light; a dark case turns the desktop dark afterwards, so it also
    // proves every control repaints itself on the change.
    auto host = std::make_unique<Backdrop>();
    host->resize(entry.size);
    Shot shot;
    shot.dark = dark;
    shot.arabic = arabic;
    QWidget* root = entry.build(host.get(), shot.parts);
    std::unique_ptr<QWidget> ownRoot(root == host.get() ? nullptr : root);
    shot.root = root;
    // As L::apply does for every window of the program.
    root->setLayoutDirection(ZVLanguage::direction());
    root->resize(entry.size);
    root->show();
    desktop.source->setDark(dark);
    QCoreApplication::processEvents();
    ZVLayer::skipTime(2);  // entrances settle
    QCoreApplication::processEvents();

    shot.image = root->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QString file =
        QStringLiteral("%1-%2-%3.png")
            .arg(QLatin1String(entry.name), dark ? QStringLiteral("dark") : QStringLiteral("light"),
                 arabic ? QStringLiteral("ar") : QStringLiteral("en"));
    ASSERT_TRUE(shot.image.save(QDir(TestEnvironment::shotsFolder()).filePath(file)));
    EXPECT_EQ(root->layoutDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
    entry.check(shot);
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const auto [index, dark, arabic] = info.param;
    return std::string(entries[index].name) + (dark ? "_dark" : "_light") + (arabic ? "_ar" : "_en");
}

INSTANTIATE_TEST_SUITE_P(Controls, Gallery,
                         ::testing::Combine(::testing::Range(0, int(std::size(entries))), ::testing::Bool(),
                                            ::testing::Bool()),
                         caseName);

}  // namespace

namespace {

// The gallery shows real symbols, not empty boxes: every name it uses is bundled.
TEST(GallerySymbols, EveryNameTheControlsUseIsBundled) {
    for (const char* name : {"paperplane.fill", "doc.on.doc", "mic.fill", "sparkles", "pencil",
                             "clock.arrow.circlepath", "star", "checkmark.circle.fill"})
        EXPECT_TRUE(ZVSymbol::image(QLatin1String(name)).has_value()) << name;
}

}  // namespace
