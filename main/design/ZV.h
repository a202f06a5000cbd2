#pragma once

#include "design/ZVColor.h"
#include "design/ZVObservation.h"
#include "platform/appearance/Appearance.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

// Every colour of the interface, as named tokens with a light and a dark
// value (see ZVColor for how a token resolves). Tokens are made once, on first
// use from any thread, and never change; an alias is the very same object as
// the token it names (`&ZV::cyan() == &ZV::accent()`), so code may compare
// tokens by address.
//
// A widget's appearance is the application's effective appearance
// (Appearance::shared()) unless the widget or one of its ancestors was given
// one of its own with `setAppearance`. Widgets that resolve tokens while they
// paint need nothing more than a repaint on change: `onAppearanceChange`
// reports the application's changes, and `keepPainted` (design/KeepPainted.h)
// packages the rule for widgets that keep resolved colours.
namespace ZV {

// --- constructors ---------------------------------------------------------

// A dynamic colour: `dark` under a dark appearance, `light` otherwise.
ZVColor either(const QColor& light, const QColor& dark);
// A plain sRGB colour from 0xRRGGBB; bits 24-31 are ignored.
QColor rgb(quint32 hex, qreal alpha = 1.0);

// --- tokens ---------------------------------------------------------------

const ZVColor& accent();
const ZVColor& accentHover();
const ZVColor& accentSoft();
const ZVColor& accentText();
const ZVColor& onAccent();
const ZVColor& deep();
const ZVColor& cyan();        // alias of accent
const ZVColor& purple();      // alias of accent
const ZVColor& onCyan();      // alias of onAccent
const ZVColor& cyanText();    // alias of accentText
const ZVColor& purpleText();  // alias of accentText
const ZVColor& background();
const ZVColor& panel();
const ZVColor& surface();  // alias of panel
const ZVColor& raised();
const ZVColor& panel2();  // alias of raised
const ZVColor& sunken();
const ZVColor& line();
const ZVColor& line2();
const ZVColor& fill();
const ZVColor& hover();
const ZVColor& press();
const ZVColor& selection();  // alias of accentSoft
const ZVColor& text();
const ZVColor& text2();
const ZVColor& text3();
const ZVColor& ok();
const ZVColor& warn();
const ZVColor& danger();
const ZVColor& record();
const ZVColor& okText();
const ZVColor& warnText();
const ZVColor& dangerText();
const ZVColor& glassTint();  // alias of raised
const ZVColor& glassRim();   // alias of line2
const ZVColor& glassSheen();
const ZVColor& shadow();

// Four pairs of tokens for artwork backgrounds, in a fixed order; the pairs
// hold the token objects themselves.
using ArtPair = std::pair<const ZVColor*, const ZVColor*>;
const std::vector<ArtPair>& art();

// Two copies of `accent`, resolved in the current drawing appearance at the
// moment of the call.
QList<QColor> gradient();

// --- appearance -----------------------------------------------------------

// Calls `handler` on the main thread after every change of the application's
// effective appearance (never at registration) for as long as the returned
// observation is kept.
[[nodiscard]] ZVObservation onAppearanceChange(std::function<void()> handler);

// Repaints every widget after each change of the application's appearance,
// so widgets that resolve tokens while they paint follow it without further
// work. Installed by the first token resolved; idempotent.
void repaintOnAppearanceChange();

// Runs `block` with the dark (or light) appearance as the current drawing
// appearance of this thread; tokens resolved inside give that value.
void dark(const std::function<void()>& block);
void drawingAs(bool dark, const std::function<void()>& block);
// Runs `block` with the widget's own appearance as the drawing appearance.
void drawingIn(const QWidget* widget, const std::function<void()>& block);

// The current drawing appearance of this thread: the one `drawingAs` set,
// else the application's effective appearance.
bool isDrawingDark();

// True when the widget is drawn dark: its own or an ancestor's appearance,
// else the application's. No widget: the application's.
bool isDark(const QWidget* widget = nullptr);

// Gives a widget (and the widgets inside it) an appearance of its own;
// nothing makes it follow the application again. Repaints the widget.
void setAppearance(QWidget* widget, std::optional<Appearance::Mode> mode);
std::optional<Appearance::Mode> ownAppearance(const QWidget* widget);

// --- the layer's own appearance switch (nothing in the program uses it) ----

enum class Look { system, light, dark };
QString rawValue(Look look);
std::optional<Look> lookFromRaw(const QString& raw);  // exact, case-sensitive
QString title(Look look);
std::optional<Appearance::Mode> appearance(Look look);
const std::vector<Look>& allLooks();
// Sets the application's appearance (system: follow the desktop again).
void apply(Look look);

// The application's version ("–" when unknown) and "Version 1.7 (54)" (the
// build in brackets only when it differs from the version).
QString appVersion();
QString appVersionLine();
// The same rule over given values, for the line's edge cases.
QString versionLine(const QString& version, const std::optional<QString>& build);

}  // namespace ZV
