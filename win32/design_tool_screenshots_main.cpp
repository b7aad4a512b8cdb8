// Writes pictures of the design tool's Windows window, one per page of every
// notebook, into the directory given as the first argument, with the names
// of the Linux pictures so the two sets lie side by side:
//   design-tool-<outer page>.png               pages that hold no notebook
//   design-tool-<outer page>-<inner page>.png  pages that hold one
//   design-tool-1-<N>-parameters.png           topology page N with its
//                                              parameter picture chosen
#include <windows.h>

#include <string>

#include "win32/controls/program_startup.h"
#include "win32/controls/screenshot_folder.h"
#include "win32/design_tool_window.h"

namespace {

// Screenshots must never start a browser.
HINSTANCE WINAPI noShell(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT) { return nullptr; }

// The parameter buttons of the topology pages, by page.
const char* const kParameterButtons[] = {"BitBtn3", "BitBtn5", "BitBtn7"};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  antenna::win32::startProgram();
  antenna::win32::ScreenshotFolder shots(argc > 1 ? argv[1] : L".");
  antenna::win32::DesignToolWindow form{antenna::win32::LinkOpener(&noShell)};
  ShowWindow(form.window(), SW_SHOW);
  const auto save = [&](const std::wstring& name) {
    shots.save(form.window(), L"design-tool-" + name);
  };

  auto& outer = form.outerNotebook();
  for (int i = 0; i < outer.pageCount(); ++i) {
    outer.setCurrentIndex(i);
    // The calculator's notebook counts as its page's notebook, as on Linux.
    auto* inner = i == antenna::forms::design::kCalculatorPage ? &form.pages().notebook()
                                                               : form.innerNotebook(i);
    if (inner == nullptr) {
      save(std::to_wstring(i + 1));
      continue;
    }
    for (int j = 0; j < inner->pageCount(); ++j) {
      inner->setCurrentIndex(j);
      save(std::to_wstring(i + 1) + L"-" + std::to_wstring(j + 1));
    }
    inner->setCurrentIndex(0);
  }

  // The topology pages once more, each showing its parameter picture.
  outer.setCurrentIndex(antenna::forms::design::kTopologyPage);
  auto* topologies = form.innerNotebook(antenna::forms::design::kTopologyPage);
  for (int j = 0; j < static_cast<int>(std::size(kParameterButtons)); ++j) {
    topologies->setCurrentIndex(j);
    SendMessageW(form.controls().find(kParameterButtons[j]), BM_CLICK, 0, 0);
    save(L"1-" + std::to_wstring(j + 1) + L"-parameters");
  }
  return shots.failures() == 0 ? 0 : 1;
}
