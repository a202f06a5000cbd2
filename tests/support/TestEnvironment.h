#pragma once

#include <QString>

// Every test process runs in a home of its own: HOME and the XDG folders point
// into one temporary folder made before the first test, and the standard
// defaults are read from and written to a file there. Nothing a test does
// reaches the real user's files.
namespace TestEnvironment {

// Sets up the temporary home; called once by the test mains.
void install();

// The temporary home folder.
QString home();

// Empties the temporary home and the standard defaults (argument domain included).
void reset();

// Where view tests leave their pictures: $ZV_SHOTS_DIR, else build/shots.
QString shotsFolder();

}  // namespace TestEnvironment
