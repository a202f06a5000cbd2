#include "design/Hover.h"
#include "design/HoverShade.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

namespace {

// A row that shades under the pointer through the coordinator.
class Row : public QWidget, public HoverShade {
public:
    explicit Row(QWidget* parent = nullptr) : QWidget(parent) { setFixedHeight(40); }
    void setHover(bool on) override { shaded = on; }
    bool shaded = false;

protected:
    void enterEvent(QEnterEvent*) override { Hover::entered(this); }
    void leaveEvent(QEvent*) override { Hover::exited(this); }
};

class HoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Hover::clear();
        Hover::setPointer([this] { return pointer; });
    }
    void TearDown() override {
        Hover::clear();
        Hover::setPointer({});
    }
    // Puts the pointer over the middle of a widget, moving the mouse there too.
    void pointAt(QWidget* widget) {
        pointer = widget->mapToGlobal(widget->rect().center());
        QTest::mouseMove(widget, widget->rect().center());
        QApplication::processEvents();
    }
    QPoint pointer{-1000, -1000};
};

std::unique_ptr<QWidget> windowWithRows(QList<Row*>& rows, int count, QPoint at) {
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    for (int i = 0; i < count; ++i) {
        rows << new Row();
        layout->addWidget(rows.last());
    }
    window->setGeometry(QRect(at, QSize(300, 60 * count)));
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
}

TEST_F(HoverTest, OnlyTheLastEnteredRowIsShadedWhateverTheOrderOfEvents) {
    QList<Row*> rows;
    auto window = windowWithRows(rows, 3, {100, 100});
    pointAt(rows[0]);
    EXPECT_TRUE(rows[0]->shaded);
    pointAt(rows[1]);
    EXPECT_FALSE(rows[0]->shaded);
    EXPECT_TRUE(rows[1]->shaded);

    // A quick move: the next row's enter arrives before the previous row's exit.
    Hover::entered(rows[2]);
    Hover::exited(rows[1]);
    EXPECT_FALSE(rows[1]->shaded);
    EXPECT_TRUE(rows[2]->shaded);
    EXPECT_EQ(Hover::current(), rows[2]);
    Hover::clear();
    EXPECT_FALSE(rows[2]->shaded);
    EXPECT_EQ(Hover::current(), nullptr);
}

TEST_F(HoverTest, ScrollingUnderARestingPointerRemovesTheShade) {
    QScrollArea area;
    auto* content = new QWidget();
    auto* layout = new QVBoxLayout(content);
    QList<Row*> rows;
    for (int i = 0; i < 20; ++i) {
        rows << new Row();
        layout->addWidget(rows.last());
    }
    area.setWidgetResizable(true);
    area.setWidget(content);
    area.setGeometry(100, 100, 300, 200);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    pointer = rows[1]->mapToGlobal(rows[1]->rect().center());
    Hover::track(rows[1]);
    ASSERT_TRUE(rows[1]->shaded);

    area.verticalScrollBar()->setValue(area.verticalScrollBar()->value() + 150);
    QApplication::processEvents();
    EXPECT_FALSE(rows[1]->shaded);
    EXPECT_EQ(Hover::current(), nullptr);
    // The row now under the pointer waits for its own enter.
    for (Row* row : rows)
        EXPECT_FALSE(row->shaded);
}

TEST_F(HoverTest, AWindowThatStopsBeingActiveLosesItsShadeOnly) {
    QList<Row*> first, second;
    auto one = windowWithRows(first, 2, {100, 100});
    auto two = windowWithRows(second, 2, {600, 100});
    Hover::entered(first[0]);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(two.get(), &deactivate);
    EXPECT_TRUE(first[0]->shaded);
    QApplication::sendEvent(one.get(), &deactivate);
    EXPECT_FALSE(first[0]->shaded);
    EXPECT_EQ(Hover::current(), nullptr);
}

TEST_F(HoverTest, AWidgetIsUnderThePointerOnlyWhereItCanBeSeen) {
    QList<Row*> rows;
    auto window = windowWithRows(rows, 2, {100, 100});
    pointer = rows[0]->mapToGlobal(QPoint(10, 10));
    EXPECT_TRUE(Hover::isUnderPointer(rows[0]));
    EXPECT_FALSE(Hover::isUnderPointer(rows[1]));
    rows[0]->hide();
    EXPECT_FALSE(Hover::isUnderPointer(rows[0]));
    rows[0]->show();

    // Another window over it at the pointer.
    QWidget cover;
    cover.setGeometry(QRect(pointer - QPoint(20, 20), QSize(60, 60)));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    cover.raise();
    QApplication::processEvents();
    EXPECT_FALSE(Hover::isUnderPointer(rows[0]));
    cover.hide();
    QApplication::processEvents();
    EXPECT_TRUE(Hover::isUnderPointer(rows[0]));

    Hover::refresh(rows[0]);
    EXPECT_TRUE(rows[0]->shaded);
    pointer = QPoint(-500, -500);
    Hover::recheck();
    EXPECT_FALSE(rows[0]->shaded);
}

}  // namespace
