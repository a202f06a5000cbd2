#include "design/ButtonLife.h"
#include "design/FakeDesktop.h"
#include "design/Motion.h"
#include "design/ZVLayer.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QColor shownBackground(QWidget* button) {
    ZVLayer::skipTime(1.0);
    return ZVLayer::existing(button)->presentation(QStringLiteral("backgroundColor")).value<QColor>();
}

void send(QWidget* widget, QEvent::Type type) {
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

QPushButton* roundRect(QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("Go"), parent);
    button->setProperty(ButtonLife::roundRectProperty, true);
    return button;
}

TEST(ButtonLifeTest, RoundRectButtonsAnywhereInATreeGetHoverLifeOnce) {
    FakeDesktop desktop;
    QWidget window;
    auto* outer = new QVBoxLayout(&window);
    auto* nest = new QWidget();
    auto* inner = new QVBoxLayout(nest);
    auto* deep = roundRect(nullptr);
    inner->addWidget(deep);
    outer->addWidget(nest);
    auto* plain = new QPushButton(QStringLiteral("Plain"));
    outer->addWidget(plain);

    Motion::enlivenButtons(&window);
    Motion::enlivenButtons(&window);  // a second activation adds nothing
    EXPECT_TRUE(ButtonLife::isAttached(deep));
    EXPECT_EQ(deep->findChildren<ButtonLife*>().size(), 1);
    EXPECT_FALSE(ButtonLife::isAttached(plain));
    EXPECT_DOUBLE_EQ(ZVLayer::existing(deep)->cornerRadius(), 6);

    send(deep, QEvent::Enter);
    EXPECT_EQ(shownBackground(deep), ZV::hover().light());
    send(deep, QEvent::Leave);
    EXPECT_FALSE(shownBackground(deep).isValid());
}

TEST(ButtonLifeTest, ADisabledButtonGetsNoFillButLosesAnOldOne) {
    FakeDesktop desktop;
    QWidget window;
    auto* button = roundRect(&window);
    ButtonLife::attach(button);
    send(button, QEvent::Enter);
    button->setEnabled(false);
    EXPECT_TRUE(shownBackground(button).isValid());
    send(button, QEvent::Leave);
    EXPECT_FALSE(shownBackground(button).isValid());
    send(button, QEvent::Enter);
    EXPECT_FALSE(shownBackground(button).isValid());
}

}  // namespace
