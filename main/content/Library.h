#pragma once

#include <QString>

#include <optional>

// The program's prompt library and the home of every store's file.
namespace Library {

// The data folder: "Zorvane Prompts" under the user's data home. Reading it
// creates nothing; each writer creates the folder before it writes.
QString folder();
void setFolder(const QString& path);  // empty to go back to the default

// The application's resource folder, or nothing when there is none.
std::optional<QString> resources();
void setResources(const std::optional<QString>& path);

}  // namespace Library
