#pragma once
// Start-up of both programs, up to the point where the main window is made.
//
// In this order:
//   1. the arithmetic environment is established (before any toolkit code runs);
//   2. the decimal separator is read from the user's regional settings;
//   3. the application object is created, with the error guard;
//   4. it is given the program's title, which captions the report forms;
//   5. the bundled fonts are registered, and the classic style and the window
//      font become the application's.
// The toolkit's start-up may touch the process state that calculations rely
// on; both are put back (see the .cpp).
//
//   int main(int argc, char** argv) {
//     auto app = antenna::qt::startApplication(argc, argv, "…");
//     Form1 form; antenna::qt::watchRegionalSettings(&form); form.show();
//     return app->exec();
//   }
#include <QString>
#include <memory>

#include "qt/controls/guarded_application.h"
#include "qt/controls/regional_settings_watch.h"

namespace antenna::qt {

std::unique_ptr<GuardedApplication> startApplication(int& argc, char** argv,
                                                     const QString& title);

}  // namespace antenna::qt
