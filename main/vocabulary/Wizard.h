#pragma once

#include "vocabulary/Lang.h"
#include "vocabulary/PromptRequest.h"
#include "vocabulary/Target.h"
#include "vocabulary/WizardStep.h"
#include "vocabulary/Words.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A guided wizard: a few short questions about one common job, turned into a
// request for the prompt composer.
struct Wizard {
    QString id;                   // stable identifier
    Words title;                  // the wizard's name
    Words blurb;                  // one line on what it covers
    QString symbol;               // symbol image shown with it
    QString kind;                 // a prompt kind's id; becomes the request's kindID
    Target target = Target::any;  // the tool it proposes; the caller may write for another
    Words goal;                   // the goal sentence; "{main}" stands for the first step's answers
    QList<WizardStep> steps;      // in asking order, never empty; the first is the subject, "what"

    // The request for these answers (by step id: the picked choices in `lang`
    // and any typed text), reference links and number of attached pictures.
    // The first step's answers make the goal; every later step with answers
    // gives its line, in step order; then the links and pictures lines.
    PromptRequest request(const QHash<QString, QStringList>& answers, const QStringList& links, int pictures,
                          Target target, Lang lang) const;

    friend bool operator==(const Wizard&, const Wizard&) = default;
};
