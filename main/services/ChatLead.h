#pragma once

#include "vocabulary/Kind.h"
#include "vocabulary/Lang.h"
#include "vocabulary/Question.h"

#include <QList>
#include <QString>

#include <optional>

// The texts with which the program takes the lead of an AI chat: the standing
// instruction for an assistant that uses the program's MCP tools, and a first
// line about a chat the program has read. Pure functions; safe on any thread.
namespace ChatLead {

// What a chat's recent text says about where the user stands.
struct Reading {
    Kind kind;                  // from the user's last request, else from the recent text
    Lang lang = Lang::en;       // of the recent text
    QString lastAsk;            // the user's last request line; empty when none
    int frustration = 0;        // frustration phrases in the recent text
    QList<Question> questions;  // the kind's questions the last request leaves open

    friend bool operator==(const Reading&, const Reading&) = default;
};

Reading read(const QString& chat);

// The first thing to say about the chat, in the reading's language.
QString opening(const Reading& reading);

// The instruction that turns a connected assistant to the program's way of
// working, with the person's goal when there is one. Arabic for Arabic, else English.
QString takeover(const std::optional<QString>& goal, Lang lang);

}  // namespace ChatLead
