// Window style, app header and popover panel.

#include "design/FakeDesktop.h"
#include "design/ZV.h"
#include "design/ZVAppHeader.h"
#include "design/ZVGlassView.h"
#include "design/ZVLayer.h"
#include "design/ZVPopoverPanel.h"
#include "design/ZVWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <memory>

namespace {

class WindowFurnitureTest : public ::testing::Test {
protected:
    FakeDesktop desktop;
};

TEST_F(WindowFurnitureTest, AStyledWindowKeepsItsTitleAndFollowsTheAppearance) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Zorvane Prompts"));
    ZVWindow::style(&window);
    ZVWindow::style(&window);  // a second time changes nothing further
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zorvane Prompts"));
    EXPECT_EQ(window.findChildren<QObject*>(QStringLiteral("zv.windowStyle")).size(), 1);
    EXPECT_EQ(window.palette().color(QPalette::Window), ZV::background().light());
    desktop.source->setDark(true);
    EXPECT_EQ(window.palette().color(QPalette::Window), ZV::background().dark());
    EXPECT_EQ(ZVWindow::toolbarHeight, 46);
}

TEST_F(WindowFurnitureTest, AHeaderWithoutAnIconShowsTheApplicationsIcon) {
    QPixmap logo(64, 64);
    logo.fill(Qt::blue);
    QApplication::setWindowIcon(QIcon(logo));
    ZVAppHeader header(QStringLiteral("Zorvane Prompts"));
    EXPECT_EQ(header.iconView()->size(), QSize(20, 20));
    EXPECT_FALSE(header.iconView()->pixmap().isNull());
    EXPECT_EQ(header.nameLabel()->text(), QStringLiteral("Zorvane Prompts"));
    EXPECT_EQ(header.accessibleName(), QStringLiteral("Zorvane Prompts"));
    QApplication::setWindowIcon(QIcon());

    ZVAppHeader bare(QStringLiteral("Nameless"), std::nullopt, 32);
    EXPECT_EQ(bare.iconView()->size(), QSize(32, 32));
    EXPECT_TRUE(bare.iconView()->pixmap().isNull());
}

TEST_F(WindowFurnitureTest, APopoverIsKeptInsideItsScreenWithEightPointsToSpare) {
    const QRectF room(0, 0, 800, 600);
    // Sticking out on the right: moved left, size kept.
    EXPECT_EQ(ZVPopoverPanel::clamp(QRectF(700, 100, 200, 100), room), QRectF(592, 100, 200, 100));
    EXPECT_EQ(ZVPopoverPanel::clamp(QRectF(-50, -20, 200, 100), room), QRectF(8, 8, 200, 100));
    EXPECT_EQ(ZVPopoverPanel::clamp(QRectF(100, 100, 200, 100), room), QRectF(100, 100, 200, 100));
    // Too large: right and top edges 8 points inside.
    EXPECT_EQ(ZVPopoverPanel::clamp(QRectF(10, 10, 900, 700), room), QRectF(-108, 8, 900, 700));

    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(ZVPopoverPanel::screenFor(QRectF(-5000, -5000, 10, 10)), primary);
}

TEST_F(WindowFurnitureTest, ShowingAPopoverPlacesItAndPopsItInEveryTime) {
    ZVPopoverPanel panel(QSize(240, 120));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.surface()->radius(), 14);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();

    panel.show(QRectF(room.right() - 100, room.top() + 50, 240, 120));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.geometry().right() + 1, room.right() + 1 - 8);
    ZVLayer* layer = ZVLayer::existing(panel.surface());
    ASSERT_NE(layer, nullptr);
    const ZVAnimation* pop = layer->animation(QStringLiteral("zv.popIn"));
    ASSERT_NE(pop, nullptr);
    // From the middle of the top edge by default.
    EXPECT_EQ(pop->from.value<QTransform>().map(QPointF(120, 0)), QPointF(120, 0));

    ZVLayer::skipTime(2);
    panel.hide();
    panel.show(QRectF(room.left() + 20, room.top() + 30, 240, 120), QPointF(0, 0));
    EXPECT_EQ(panel.geometry().topLeft(), QPoint(room.left() + 20, room.top() + 30));
    ASSERT_NE(layer->animation(QStringLiteral("zv.popIn")), nullptr);
    EXPECT_EQ(layer->animation(QStringLiteral("zv.popIn"))->from.value<QTransform>().map(QPointF(0, 0)),
              QPointF(0, 0));
}

}  // namespace
