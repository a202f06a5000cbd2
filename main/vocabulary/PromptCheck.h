#pragma once

#include "vocabulary/Kind.h"
#include "vocabulary/Lang.h"
#include "vocabulary/Target.h"
#include "vocabulary/Words.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Grades a written prompt out of 100 against a checklist of eight points,
// finds its vague words, estimates how often the user would have to redo the
// request, and writes a better prompt with the local composer when it is not
// excellent yet. Pure functions over values; safe on any thread.
namespace PromptCheck {

// One item of the checklist, with whether the prompt satisfies it.
struct Point {
    QString id;
    Words name;
    int weight = 0;
    Words cost;  // what missing it costs, in one sentence
    bool passed = false;

    friend bool operator==(const Point&, const Point&) = default;
};

// The score of a prompt: the eight points (nine when bracket blanks are left)
// and the vague words found, in the order of vague().
struct Scored {
    int score = 0;
    QList<Point> points;
    QStringList vague;

    friend bool operator==(const Scored&, const Scored&) = default;
};

// Everything a score display needs.
struct Report {
    int score = 0;
    QList<Point> points;
    QStringList vagueWords;
    Kind kind;
    Lang lang = Lang::en;    // language of the sentences
    double likelyRedos = 0;  // a multiple of 0.5, 0 to 6
    int minutesLost = 0;
    QString better;  // an improved prompt, or the prompt itself when it scores above 84
    int betterScore = 0;
    QString prompt;

    // "Weak" up to 39, "Okay" up to 69, "Strong" up to 84, else "Excellent".
    static Words grade(int score);
    Words grade() const { return grade(score); }
    // The points that did not pass, in order.
    QList<Point> missing() const;
    bool alreadyStrong() const { return better == prompt; }
    // Every redo of an image or a video spends the user's credits.
    bool wastesCredits() const;
    // The sentence on what the prompt costs in redos and minutes.
    QString costWords() const;
    // A whole number without decimals ("2"), any other with one ("2.5"); Latin digits in both languages.
    static QString number(double value, Lang lang);

    friend bool operator==(const Report&, const Report&) = default;
};

// The checklist's eight points, each with whether the prompt passes it.
QList<Point> points(const QString& prompt);
Scored score(const QString& prompt);
// `lang` nothing: the prompt's own language. The target only shapes the better prompt.
Report check(const QString& prompt, std::optional<Lang> lang = std::nullopt, Target target = Target::any);
// Minutes one redo costs: 6 for video, 2 for an image, else 4.
int minutesPerRedo(const Kind& kind);
// The words that make a prompt vague, in the order they are reported.
const QStringList& vague();

}  // namespace PromptCheck
