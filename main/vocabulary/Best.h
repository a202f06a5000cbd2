#pragma once

#include "vocabulary/Job.h"
#include "vocabulary/Target.h"
#include "vocabulary/Words.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// Where to send a prompt: the tools that do its job best, the Higgsfield model
// that fits, what the user should attach, and opening the chosen tool.
// The tables and the tests on text are pure and safe on any thread; opening a
// tool goes through the shared Workspace, and connectedInChatGPT keeps a
// one-day copy of its answer in the standard defaults.
namespace Best {

// The ten jobs, in the order that decides which job a text is about.
const QList<Job>& jobs();

// The Higgsfield models the program can name.
const QStringList& higgsfieldModels();

// Material a prompt needs the user to attach.
enum class Need { photo, menu, logo, product, video, document };

QString rawValue(Need need);
std::optional<Need> needFromRaw(const QString& raw);
const Words& title(Need need);    // "Add your logo"
const Words& explain(Need need);  // why, and that it goes with the prompt
QString symbol(Need need);

// The first job, in table order, one of whose keywords stands in the text as
// a whole word or phrase (or with a plural "s").
std::optional<Job> job(const QString& text);

struct Ranked {
    Job job;
    QList<Job::Pick> tools;  // the job's best tools, best first
    friend bool operator==(const Ranked&, const Ranked&) = default;
};
std::optional<Ranked> ranked(const QString& text);

struct Better {
    Job job;
    Target tool = Target::any;
    Words why;
    friend bool operator==(const Better&, const Better&) = default;
};
// The job's first tool when it is not `tool`; nothing when there is no job,
// the job has no tools, or `tool` already leads.
std::optional<Better> better(Target tool, const QString& text);

struct Strength {
    Job job;
    Words why;
    friend bool operator==(const Strength&, const Strength&) = default;
};
// Why `tool` suits the text's job; nothing when there is no job or the tool is not among its best.
std::optional<Strength> strength(Target tool, const QString& text);

// What the text asks the user to attach ("attach my logo", "أرفق قائمة الطعام"), if anything.
std::optional<Need> need(const QString& text);

struct Model {
    QString name;
    Words why;
    friend bool operator==(const Model&, const Model&) = default;
};
// The Higgsfield model that fits the text best.
Model higgsfieldModel(const QString& text);

// The tool's page for writing a prompt; nothing for tools without one.
std::optional<QUrl> writeURL(Target tool);
// The page to open for this tool and text: Higgsfield's page of the fitting
// model, ElevenLabs' text-to-speech page, else writeURL.
std::optional<QUrl> page(Target tool, const QString& text);

// Where the tool's desktop application is installed (ChatGPT, Claude and
// Perplexity have one); nothing when it is not.
std::optional<QString> installedApp(Target tool);

// Opens the tool: its desktop application when installed, else its page for the text.
void open(Target tool, const QString& text);

// Whether the user's ChatGPT agent configuration (~/.codex/config.toml) names
// the tool. The list is worked out at most once a day and kept under
// "connections.chatgpt", with the time under "connections.checked".
bool connectedInChatGPT(Target tool);

}  // namespace Best
