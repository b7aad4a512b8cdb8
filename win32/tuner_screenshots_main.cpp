// Writes pictures of the tuner's Windows window: <directory>\tuner-<language>-<w>x<h>.png
// at the smallest usual client area and a large one that still fits the test
// displays (1280 x 1024), in both languages, the same names as the Linux
// pictures so the two sets lie side by side.
#include <windows.h>

#include <string>

#include "forms/tuner/language.h"
#include "win32/controls/program_startup.h"
#include "win32/controls/screenshot_folder.h"
#include "win32/tuner_window.h"

int wmain(int argc, wchar_t** argv) {
  using antenna::forms::tuner::Language;
  antenna::win32::startProgram();
  antenna::win32::ScreenshotFolder shots(argc > 1 ? argv[1] : L".");
  antenna::win32::TunerWindow window;
  ShowWindow(window.window(), SW_SHOW);
  struct Shot {
    Language language;
    int width, height;
    const wchar_t* name;
  };
  for (const Shot& s : {Shot{Language::kEnglish, 1200, 800, L"tuner-en-1200x800"},
                        Shot{Language::kEnglish, 784, 536, L"tuner-en-800x600"},
                        Shot{Language::kChinese, 1200, 800, L"tuner-zh-1200x800"},
                        Shot{Language::kChinese, 784, 536, L"tuner-zh-800x600"}}) {
    window.setLanguage(s.language);
    window.setClientSize(s.width, s.height);
    shots.save(window.window(), s.name);
  }
  return shots.failures() == 0 ? 0 : 1;
}
