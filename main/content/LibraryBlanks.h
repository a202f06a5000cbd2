#pragma once

#include <QString>
#include <QStringList>

// The content library's pure text helpers; safe on any thread.
namespace Library {

// The bracketed gaps a template leaves for the user to fill ("[your city]"):
// every run of 1 to 60 characters between "[" and "]" without a "]" or a line
// feed, brackets included, in order, duplicates kept.
QStringList blanks(const QString& text);

}  // namespace Library
