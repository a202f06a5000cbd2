#pragma once

#include "vocabulary/Question.h"
#include "vocabulary/Words.h"

#include <QList>
#include <QString>
#include <QStringList>

// One kind of prompt (creative writing, a web page, an image ...) with what a
// good prompt of that kind asks and demands.
struct Kind {
    QString id;                 // stable key; what other records store to name a kind
    Words name;                 // display name
    QString symbol;             // symbol image shown with the kind
    QStringList keywords;       // lower-case English and Arabic words that point to this kind in a goal
    Words role;                 // the expert the AI is asked to be, in lower case to follow "You are"
    QList<Question> questions;  // in asking order
    QList<Words> include;       // points the answer must contain, in order
    Words output;               // the form the answer should take

    // A kind is its id: records naming the same kind are the same kind.
    friend bool operator==(const Kind& a, const Kind& b) { return a.id == b.id; }
};
