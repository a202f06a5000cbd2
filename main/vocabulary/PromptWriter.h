#pragma once

#include "vocabulary/Kind.h"
#include "vocabulary/KindGuess.h"
#include "vocabulary/Lang.h"
#include "vocabulary/PromptRequest.h"
#include "vocabulary/Question.h"
#include "vocabulary/Target.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class FoldedText;

// The local prompt engine: it reads a user's goal (what language, what kind
// of prompt, which tool, what it already answers) and writes a finished prompt
// for any of the tools without a network. Pure functions over values: no
// state, no files, safe on any thread. Matching happens on folded text.
namespace PromptWriter {

// The language a text is written in: Arabic when more than three in ten of
// its letters (and marks) are Arabic, else English (also for a text without letters).
Lang language(const QString& text);

// Lower case, with the Arabic letters that people write interchangeably made
// one: alef with madda or hamza to bare alef, teh marbuta to heh, alef
// maksura to yeh, and tatweel dropped.
QString fold(const QString& text);

// The kind whose keywords the text holds most (keywords in its first eight
// words count double); the general kind with confidence 0 when none is found.
KindGuess detectKind(const QString& text);
KindGuess detectKind(const FoldedText& folded);

// The first tool, in catalogue order, whose raw name occurs in the text.
std::optional<Target> detectTarget(const QString& text);

// The text asks for a logo or an icon.
bool isLogo(const QString& text);

// The answers a goal already gives to the kind's questions (and its shape,
// length, tone, audience ...), by question id. "as stated" marks an answer
// the goal holds in its own words, for which no prompt line is written.
QHash<QString, QString> answersFound(const QString& goal, const Kind& kind);

// Who the text says it is for («for busy parents» gives «busy parents»).
std::optional<QString> audience(const QString& text);
// The same, given the text's folding too.
std::optional<QString> audience(const QString& text, const FoldedText& folded);

// The first two tone words of the text, joined ("warm and friendly").
std::optional<QString> tone(const QString& text);

// The kind's questions the goal leaves open, at most three (fewer for long goals).
QList<Question> questions(const QString& goal, const Kind& kind);

// The goal as one tidy sentence: greetings and "please" removed, white space
// collapsed, capitalised, ending with a full stop unless it ends with a mark already.
QString cleanGoal(const QString& goal);

// The text without filler ("kind of", "and stuff", "etc.").
QString withoutVagueWords(const QString& text);

// The finished prompt for the request's tool, in the request's language.
// Never fails; never ends with a line break of its own.
QString write(const PromptRequest& request);
// The same, given the goal's folding too.
QString write(const PromptRequest& request, const FoldedText& goal);

// The first ratio written as two numbers around a colon, in Latin digits.
std::optional<QString> aspectRatio(const std::optional<QString>& text);

// The aspect ratio an image for this goal should have ("9:16" for a story ...).
QString imageShape(const QString& goal);

// "9:16" for vertical video (reels, stories, shorts ...), else "16:9".
QString videoShape(const QString& goal);

}  // namespace PromptWriter
