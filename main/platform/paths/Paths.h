#pragma once

#include <QString>

// Where the program keeps its files on a freedesktop system.
// Tests point the roots at temporary folders through the XDG variables or
// setResourcesOverride(); nothing here creates folders.
namespace Paths {

// $XDG_DATA_HOME (default ~/.local/share): the counterpart of Application Support.
QString appSupport();

// The program's data folder: appSupport()/"Zorvane Prompts".
QString dataFolder();

// $XDG_STATE_HOME (default ~/.local/state): the counterpart of Library/Logs.
QString logs();

// $XDG_CONFIG_HOME (default ~/.config).
QString config();

// The program's read-only resources: $ZV_RESOURCES when set, else the
// installed <prefix>/share/zorvane-prompts, else resources/ of the source tree.
QString resources();
void setResourcesOverride(const QString& folder);  // empty to clear

// The user's home folder ($HOME).
QString home();

}  // namespace Paths
