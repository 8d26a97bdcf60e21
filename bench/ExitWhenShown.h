#pragma once

class QApplication;

// For the start-up benchmark's programs: once the first window of the application is exposed and
// has painted itself, "shown" is written to standard output and the event loop is left, so that
// the program ends as soon as the user would have seen its window.
namespace hw::bench {

void ExitWhenShown(QApplication& application);

} // namespace hw::bench
