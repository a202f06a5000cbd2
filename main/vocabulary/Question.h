#pragma once

#include "vocabulary/Words.h"

#include <QList>
#include <QString>

// One clarifying question asked before a prompt is written.
struct Question {
    QString id;            // key of the answer ("audience", "tone" ...), unique within a kind
    Words ask;             // the question as shown
    QList<Words> choices;  // one-tap answers, in display order
    Words line;            // the prompt line for an answer; "%@" stands for the answer text

    friend bool operator==(const Question&, const Question&) = default;
};
