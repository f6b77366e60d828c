// Stopping the game from outside. SIGTERM, SIGINT and SIGHUP (a closed terminal) only note that
// a stop was asked for; the app's own loop then saves and closes as a quit does. SIGPIPE is
// ignored, so a closed output shows up as a failed write instead of killing the game mid-save.
#pragma once

namespace stop {

// Once, at the start of main, before any other thread runs.
void install();
bool requested();
// Becomes readable once a stop has been asked for, for a loop that waits in poll().
int wake_fd();

}  // namespace stop
