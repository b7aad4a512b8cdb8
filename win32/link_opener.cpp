#include "win32/link_opener.h"

#include <string>

#include "win32/controls/wide_text.h"

namespace antenna::win32 {

forms::design::LinkDescription programLink() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // a long path: try again with more room
  }
  return forms::design::describeLink(forms::design::configuredSite(),
                                     std::filesystem::path(path).parent_path());
}

void LinkOpener::open(HWND owner, std::string_view target) const {
  if (target.empty()) return;
  const std::wstring wide = wideFromUtf8(target);
  // The result is deliberately dropped: nothing is shown when no program
  // takes the address. The owner is the window clicked in, so any box the
  // shell puts up about the address stands over it and not loose on the
  // desktop.
  (void)shellExecute_(owner, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace antenna::win32
