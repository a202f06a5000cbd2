#pragma once

#include <QDeadlineTimer>
#include <QTest>

// Spins the event loop until the condition holds or the time runs out, and
// says whether it holds. Qt's QTRY_ macros report to QTest, not to
// GoogleTest, so a test asserts on this instead.
template <typename Condition>
bool eventually(Condition condition, int timeoutMs = 5000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(10);
    return condition();
}
