#pragma once

#include "vocabulary/Lang.h"
#include "vocabulary/Target.h"

#include <QHash>
#include <QString>
#include <QStringList>

// One request to the local prompt composer.
struct PromptRequest {
    QString goal;                     // the user's goal as typed
    QString kindID;                   // a prompt kind's id; an unknown id means the general kind
    Target target = Target::any;      // the tool the prompt is written for
    QHash<QString, QString> answers;  // by question id; "extra" holds free change requests, one per line
    Lang lang = Lang::en;             // the language the prompt is written in
    QStringList lines;                // further finished sentences, added unchanged

    friend bool operator==(const PromptRequest&, const PromptRequest&) = default;
};
