#pragma once

#include "content/Template.h"
#include "content/Trend.h"
#include "vocabulary/Lang.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

// The program's prompt library and the home of every store's file.
//
// The catalogues (shipped in the resources, updated by downloads in the data
// folder) are parsed once per change and cached. In the interface the caches
// are filled by a warm-up pass on a background thread; main-thread readers
// then never wait for it: they get an empty or the previous list and start a
// pass, and "zorvanePromptsLibraryReady" tells them when to read again.
// Every member may be called from any thread.
namespace Library {

// The data folder: "Zorvane Prompts" under the user's data home. Reading it
// creates nothing; each writer creates the folder before it writes.
QString folder();
void setFolder(const QString& path);  // empty to go back to the default

// The application's resource folder, or nothing when there is none.
std::optional<QString> resources();
void setResources(const std::optional<QString>& path);

// When set, readers on the main thread only ever try the library's locks.
// The interface sets it before its first warm-up; the MCP server and the
// self-test leave it off, so their reads build what they need and wait.
bool neverBlocksScreen();
void setNeverBlocksScreen(bool on);

// The shipped templates followed by the downloaded ones whose English title
// is new.
QList<Template> templates();
// The templates of one prompt kind, in order.
QList<Template> templates(const QString& kind);

// Templates generated from the shipped situation packs; built once.
QList<Template> generated();
// templates() followed by generated(): what the library search covers.
QList<Template> everything();

// The templates holding every space-separated word of `text` (folded) in
// their titles, prompts, goals or kind, in library order. Without a list it
// searches everything(); `lang` does not change the result.
QList<Template> search(const QString& text, Lang lang,
                       const std::optional<QList<Template>>& in = std::nullopt);

// The downloaded trends, newest first, then the shipped ones the download
// lacks, newest first.
QList<Trend> trends();
// trends() by Trend::group(), each group in list order.
QHash<QString, QList<Trend>> trendGroups();
// The trends holding every word; callers fold the words first.
QList<Trend> searchTrends(const QStringList& words);
// The exclusive trends, in list order.
QList<Trend> exclusives();

// The change stamp of a file: resources, path, modification time and size.
QString stamp(const QString& path);

// Starts one background pass that fills every cache, unless one is already
// queued or running. Each pass posts libraryReady twice: once templates,
// generated templates and the search index are ready, again with the trends.
void warmUp();
// True once a warm-up pass has finished.
bool isReady();
inline const QString libraryReady = QStringLiteral("zorvanePromptsLibraryReady");

// Downloads the content feed and the other published catalogues from the web
// service at `base`, checks each and stores what passed in the data folder;
// at most once every six hours (by "last-update.txt"). True when the feed was
// applied, whatever became of the other downloads. Runs on the main thread.
QCoro::Task<bool> update(QString base, QDateTime now, bool includeBrain);

// The most a single download may hold; a longer body is dropped.
inline constexpr qint64 downloadLimit = 16 * 1024 * 1024;

// The local coach's check of a downloaded knowledge pack: true when the body
// decodes as a pack the coach accepts. The coach installs it at launch;
// without one no downloaded pack is stored.
void setBrainCheck(std::function<bool(const QByteArray& body)> check);

// For tests: forgets every cache and flag, as at launch.
void forgetCaches();
// For tests: called inside each catalogue build with the name of what is
// being built ("templates", "trends", "situations"), and with "keptLock"
// while a built list is being stored under the library's shared lock.
void setBuildPause(std::function<void(const QString& what)> pause);

}  // namespace Library
