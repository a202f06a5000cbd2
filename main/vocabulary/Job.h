#pragma once

#include "vocabulary/Target.h"
#include "vocabulary/Words.h"

#include <QList>
#include <QString>
#include <QStringList>

// One job a prompt can be for (songs, videos, decks ...) with the tools that do it best.
struct Job {
    // A recommended tool and the reason shown with it.
    struct Pick {
        Target tool = Target::any;
        Words why;
        friend bool operator==(const Pick&, const Pick&) = default;
    };

    QString id;         // short identifier ("song", "deck" ...)
    Words name;         // used in suggestions ("songs and music")
    QList<Pick> best;   // best first
    QStringList words;  // lower-case English and Arabic keywords that reveal the job

    friend bool operator==(const Job&, const Job&) = default;
};
