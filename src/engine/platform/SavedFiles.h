#pragma once
// Keeping what the game has just written. On the desktop a written file is on
// disk already; in a browser page the files live in memory over the page's
// IndexedDB, and savedFilesChanged() copies them there at once (in the
// background), so a closed tab loses nothing already written.

namespace pk {

/// Called after every write to a file that must outlive the run (the progress store).
void savedFilesChanged();

} // namespace pk
