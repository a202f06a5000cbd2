#pragma once

#include "design/ZVColor.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// The round gauge of a prompt's score (0 to 100): a coloured arc over a
// full-circle track with the number in the middle, or the bare track when
// there is no score. Assistive technology sees a progress bar whose value is
// the score and whose name words it (`spoken`, `noScore`).
class ZVScoreRing : public QWidget {
    Q_OBJECT
public:
    explicit ZVScoreRing(QWidget* parent = nullptr);

    std::optional<int> score() const { return score_; }
    // Redraws and renames the ring for assistive technology with the words
    // current at this moment.
    void setScore(std::optional<int> score);

    // The colour band of a score: danger up to 39, warn 40 to 69, ok from 70.
    static const ZVColor& color(int score);

    // How a score is worded for assistive technology, and the words for no
    // score; shared by every ring, replaceable at any time (start-up gives
    // them the interface language's words).
    static std::function<QString(int)> spoken();
    static void setSpoken(std::function<QString(int)> spoken);
    static QString noScore();
    static void setNoScore(const QString& words);

    // The arc's sweep in degrees, clockwise from twelve o'clock (0 to 360).
    static qreal sweep(int score);

    QSize sizeHint() const override { return QSize(96, 96); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<int> score_;
};
