// The tuner window's files on Windows: measurements and designs opened from
// the File menu, a drop or the command line; the design saved; the plots,
// the sweep and the report exported; the recent files. The work is the
// document's (forms/tuner/tuner_document.h); here are the common dialogs,
// the message boxes and the registry. The twin of qt/tuner_files.cpp.
//
// Every command either completes or leaves the window exactly as it was: a
// file is read and checked whole before anything in the window changes.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <objidl.h>
#include <gdiplus.h>
// clang-format on

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/tuner/texts.h"
#include "logic/tuner/recent_files.h"
#include "logic/tuner/window_fields.h"
#include "win32/controls/wide_text.h"
#include "win32/plot_painter.h"
#include "win32/tuner_window.h"

namespace antenna::win32 {

namespace ft = forms::tuner;

namespace {

// Not the program's title: that is in the user's language, and the list
// should not change with it.
constexpr wchar_t kSettingsKey[] = L"Software\\antenna\\antenna_tuner";
constexpr wchar_t kRecentValue[] = L"recentFiles";

std::wstring wideText(ft::TextId id, ft::Language language) {
  return wideFromUtf8(ft::text(id, language));
}

// "Measurements (*.s1p *.csv)" as a common dialog's filter: the name, then
// its patterns with ";" between, each ended by a NUL, the list by another.
std::wstring dialogFilter(ft::TextId id, ft::Language language) {
  const std::wstring name = wideText(id, language);
  std::wstring patterns;
  // The last pair of brackets counts, so a name may hold earlier ones. "Measurements (*.s1p
  // *.csv)" gives "*.s1p;*.csv"; a name without a pair, or with nothing inside it, falls back to
  // "*.*".
  const std::size_t open = name.rfind(L'('), close = name.rfind(L')');
  if (open != std::wstring::npos && close != std::wstring::npos && close > open) {
    std::wstring inside = name.substr(open + 1, close - open - 1);
    for (wchar_t& c : inside)
      if (c == L' ') c = L';';
    patterns = inside;
  }
  if (patterns.empty()) patterns = L"*.*";
  std::wstring filter = name + L'\0' + patterns + L'\0';
  filter += L'\0';
  return filter;
}

// The folder of a UTF-8 path, for a dialog to start in; empty for none.
std::wstring folderOf(const std::string& path) {
  std::wstring wide = wideFromUtf8(path);
  const std::size_t slash = wide.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : wide.substr(0, slash);
}

// Makes a path independent of the current directory, which a list kept between runs needs. A path
// that Windows cannot resolve comes back as it was given.
std::string absolutePath(const std::string& path) {
  const std::wstring wide = wideFromUtf8(path);
  // Without a buffer the call returns the length including the closing NUL; with a large enough
  // one, the length without it. For "C:\a.s1p" n is 9 and written is 8, so written >= n means the
  // result did not fit.
  const DWORD n = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (n == 0) return path;
  std::wstring full(n, L'\0');
  const DWORD written = GetFullPathNameW(wide.c_str(), n, full.data(), nullptr);
  if (written == 0 || written >= n) return path;
  full.resize(written);
  return utf8FromWide(full);
}

// A PNG of a figure, drawn by the same painter as the window's view.
std::string writePng(const plot::Figure& figure, const std::string& path) {
  const int width = static_cast<int>(std::lround(figure.width_px));
  const int height = static_cast<int>(std::lround(figure.height_px));
  // No alpha: GDI's text would leave its pixels transparent in an ARGB bitmap.
  Gdiplus::Bitmap bitmap(width, height, PixelFormat24bppRGB);
  {
    // ReleaseHDC has to come before Save, so that what GDI drew is in the bitmap. The scope also
    // ends the Graphics object first.
    Gdiplus::Graphics canvas(&bitmap);
    canvas.Clear(Gdiplus::Color(255, 255, 255, 255));
    HDC dc = canvas.GetHDC();
    paintFigure(dc, figure);
    canvas.ReleaseHDC(dc);
  }
  // The PNG encoder's class id, asked for by its MIME type.
  UINT count = 0, bytes = 0;
  Gdiplus::GetImageEncodersSize(&count, &bytes);
  // Sized in bytes and not as count structures: the strings that MimeType points to lie in the
  // same block, behind the array. The buffer must live until Save has used the class id.
  std::vector<unsigned char> buffer(bytes);
  auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (bytes == 0 || Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok)
    return path + ": cannot be written (no PNG encoder)";
  for (UINT i = 0; i < count; ++i)
    if (std::wstring_view(encoders[i].MimeType) == L"image/png") {
      const std::wstring wide = wideFromUtf8(path);
      if (bitmap.Save(wide.c_str(), &encoders[i].Clsid, nullptr) == Gdiplus::Ok) return {};
      return path + ": cannot be written";
    }
  return path + ": cannot be written (no PNG encoder)";
}

}  // namespace

// The path alone decides which reader is used. As with the other open, save and export calls here,
// an empty result means success and any other is the error text.
std::string TunerWindow::openFile(const std::string& path) {
  return ft::isDesignPath(path) ? openDesign(path) : openMeasurement(path);
}

// The document reads the file first, so an error returns before any control changes. Only after
// success does the coil source switch to the measurement, and the results are recomputed after
// that switch.
std::string TunerWindow::openMeasurement(const std::string& path) {
  if (std::string error = document_.openMeasurement(path); !error.empty()) return error;
  // quiet_ goes back to its earlier value and not simply to false, so a caller that had already
  // set it keeps it set.
  const bool was = quiet_;
  quiet_ = true;
  SendMessageW(control("CoilSourceChoice"), CB_SETCURSEL,
               static_cast<WPARAM>(tuner::CoilSource::kMeasurement), 0);
  quiet_ = was;
  recompute();
  remember(path);
  return {};
}

std::string TunerWindow::openTunedMeasurement(const std::string& path) {
  // Taken before the document opens the file, because afterwards the coil measurement behind these
  // values may be gone.
  const auto typed = document_.coilAsTyped();
  if (std::string error = document_.openTunedMeasurement(path); !error.empty()) return error;
  if (typed) {
    // The coil measurement is gone: its fit stays, as typed values.
    for (const auto& [name, text] : typed->texts) setText(name, text);
    const bool was = quiet_;
    quiet_ = true;
    SendMessageW(control("CoilSourceChoice"), CB_SETCURSEL, static_cast<WPARAM>(typed->source), 0);
    quiet_ = was;
  }
  recompute();
  remember(path);
  return {};
}

// The controls are filled from the document before recompute runs, so the results are worked out
// with the new design already showing.
std::string TunerWindow::openDesign(const std::string& path) {
  if (std::string error = document_.openDesign(path); !error.empty()) return error;
  showEntries(ft::entriesOf(document_.base()));
  recompute();
  remember(path);
  return {};
}

std::string TunerWindow::saveDesign(const std::string& path) {
  std::string refused;
  for (const tuner::EditField& f : tuner::kWindowEditFields) {
    // Read-only fields are passed over and cannot hold up a save. The loop stops at the first
    // refusal, so refused holds one field's message, or stays empty when every editable field is
    // accepted.
    const bool readOnly = (GetWindowLongPtrW(control(f.control), GWL_STYLE) & ES_READONLY) != 0;
    if (!readOnly && !(refused = refusal(f.control)).empty()) break;
  }
  if (std::string error = document_.saveDesign(path, refused); !error.empty()) return error;
  remember(path);
  return {};
}

// Only fills the controls and zaTopology_; the caller has to recompute afterwards, as openDesign
// does.
void TunerWindow::showEntries(const tuner::WindowEntries& e) {
  for (const auto& [name, text] : e.texts) setText(name, text);
  const bool was = quiet_;
  quiet_ = true;
  for (const auto& [name, index] : tuner::choiceSelections(e))
    SendMessageW(control(name), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  zaTopology_ = e.topology;
  SendMessageW(control("ParallelPairsCheck"), BM_SETCHECK, e.pairs ? BST_CHECKED : BST_UNCHECKED,
               0);
  quiet_ = was;
}

// Each plot is exported from the figure its view holds now, so the picture has the size of that
// view's canvas. The cursor lines and read-out are drawn by PlotView::paint, not by paintFigure,
// and so stay out of the file.
std::string TunerWindow::exportPlots(const std::string& base) {
  return document_.exportPlots(
      base,
      [this](tuner::TunerPlot which) -> const plot::Figure& {
        for (const ft::PlotControl& p : ft::kPlotControls)
          if (p.plot == which) return PlotView::of(control(p.control))->figure();
        // Reached when kPlotControls has no row for a plot the document asks for; a new plot needs
        // its row there.
        throw std::logic_error("a plot without a view");
      },
      writePng);
}

std::string TunerWindow::exportSweep(const std::string& path) {
  return document_.exportSweep(path);
}

std::string TunerWindow::exportReport(const std::string& path) {
  return document_.exportReport(path, utf8FromWide(windowText(window_)));
}

// A step the document refuses returns before recompute, so the results on show stay as they were.
std::string TunerWindow::stepPart(tuner::TunerPart part, int steps) {
  if (std::string error = document_.stepPart(part, steps); !error.empty()) return error;
  recompute();
  return {};
}

// Steps the part at character position at of the read-out. Returns false, with nothing changed,
// when no part is there or steps is zero.
bool TunerWindow::stepPartAt(int at, int steps) {
  HWND readOut = control("StandardPartsReadOut");
  const std::wstring text = windowText(readOut);
  // A position outside the text is clamped to its ends. With one "Ω" among the first 5 units, the
  // prefix is 6 bytes in UTF-8, so it is the converted prefix that is measured.
  const std::size_t before =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(at, 0)), text.size());
  // The model counts UTF-8 bytes; the edit counts UTF-16 units.
  const auto part =
      ft::partAtTextPosition(utf8FromWide(text), utf8FromWide(text.substr(0, before)).size());
  if (!part || steps == 0) return false;
  stepPart(*part, steps);
  // Stay on that part for the next step.
  SendMessageW(readOut, EM_SETSEL, static_cast<WPARAM>(at), static_cast<LPARAM>(at));
  return true;
}

// Sits in front of the parts read-out's own procedure: the arrow and page keys step the part at
// the caret, the wheel the part under the pointer. Other messages pass on to the control. The data
// argument must point to a TunerWindow that is still alive.
LRESULT CALLBACK TunerWindow::partsProcedure(HWND readOut, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<TunerWindow*>(data);
  // A key held with Ctrl, Shift or Alt is left to the control, so Shift with an arrow still
  // selects text.
  if (message == WM_KEYDOWN && (GetKeyState(VK_CONTROL) & 0x8000) == 0 &&
      (GetKeyState(VK_SHIFT) & 0x8000) == 0 && (GetKeyState(VK_MENU) & 0x8000) == 0) {
    const int steps = wParam == VK_UP      ? 1
                      : wParam == VK_DOWN  ? -1
                      : wParam == VK_PRIOR ? 3
                      : wParam == VK_NEXT  ? -3
                                           : 0;
    // A stepping key ends here even when no part is at the caret, so it does not also move the
    // caret.
    if (steps != 0) {
      DWORD start = 0;
      SendMessageW(readOut, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
      self->stepPartAt(static_cast<int>(start), steps);
      return 0;
    }
  }
  if (message == WM_MOUSEWHEEL) {
    // The wheel message gives screen coordinates, which are negative on a monitor left of or above
    // the main one; the casts to short keep that sign.
    POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ScreenToClient(readOut, &at);
    // Only the horizontal position counts: y is passed as 0, and a pointer left of the text is
    // taken as 0. The low word of the answer is the character index.
    const LRESULT found =
        SendMessageW(readOut, EM_CHARFROMPOS, 0, MAKELPARAM(std::max<LONG>(at.x, 0), 0));
    // Fine wheels send less than WHEEL_DELTA (120) at a time, so the rest is carried over. Three
    // messages of 50 give no step, no step, then one step with 30 left. Division truncates towards
    // zero, so -150 gives -1 and leaves -30.
    self->wheelDelta_ += GET_WHEEL_DELTA_WPARAM(wParam);
    const int steps = self->wheelDelta_ / WHEEL_DELTA;
    self->wheelDelta_ -= steps * WHEEL_DELTA;
    self->stepPartAt(LOWORD(found), steps);
    return 0;  // the wheel over the parts steps them, never scrolls anything
  }
  return DefSubclassProc(readOut, message, wParam, lParam);
}

// Asks for the size first, then the data. A missing value, one of another type or a failed read
// gives an empty list.
std::vector<std::string> TunerWindow::recentFiles() const {
  DWORD type = 0, bytes = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, kRecentValue, RRF_RT_REG_MULTI_SZ, &type,
                   nullptr, &bytes) != ERROR_SUCCESS)
    return {};
  // Two characters more than reported leave room for the closing NULs; bytes must then be set to
  // the larger size before the second call.
  std::wstring list(bytes / sizeof(wchar_t) + 2, L'\0');
  bytes = static_cast<DWORD>(list.size() * sizeof(wchar_t));
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, kRecentValue, RRF_RT_REG_MULTI_SZ, &type,
                   list.data(), &bytes) != ERROR_SUCCESS)
    return {};
  std::vector<std::string> files;
  // The paths lie end to end, each closed by a NUL, and an empty string ends the list. For "a",
  // "b" the text is a, NUL, b, NUL, NUL, and p moves by 2 each time.
  for (const wchar_t* p = list.c_str(); *p != L'\0'; p += std::wcslen(p) + 1)
    files.push_back(utf8FromWide(p));
  return files;
}

// Replaces the stored list as a whole. An empty path among the files would end the list early when
// it is read back.
void TunerWindow::storeRecentFiles(const std::vector<std::string>& files) {
  std::wstring list;
  for (const std::string& f : files) list += wideFromUtf8(f) + L'\0';
  list += L'\0';
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) == ERROR_SUCCESS) {
    // The size is in bytes and includes the closing NULs, as a REG_MULTI_SZ value requires.
    RegSetValueExW(key, kRecentValue, 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(list.data()),
                   static_cast<DWORD>(list.size() * sizeof(wchar_t)));
    RegCloseKey(key);
  }
  applyMenuTexts();  // the menu shows the list
}

// Reads the list from the registry, changes it and writes it back, so there is no second copy here
// to keep in step.
void TunerWindow::remember(const std::string& path) {
  storeRecentFiles(tuner::rememberFile(recentFiles(), absolutePath(path), true));
}

// Unlike remember, this does not make the path absolute: pass it as it stands in the list, as
// runCommand does.
void TunerWindow::forget(const std::string& path) {
  storeRecentFiles(tuner::forgetFile(recentFiles(), path, true));
}

// The command id carries the file's index, which runCommand takes out again, so both must keep the
// same order and the same limit.
void TunerWindow::fillRecentMenu(HMENU recent) {
  const std::vector<std::string> files = recentFiles();
  for (std::size_t i = 0; i < files.size() && i < tuner::kMaxRecentFiles; ++i) {
    // "&1 coil.s1p": the file's name; a menu shows "&" as a mnemonic.
    std::wstring name = wideFromUtf8(files[i]);
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name.
    name = name.substr(name.find_last_of(L"\\/") + 1);
    std::wstring shown = L"&" + std::to_wstring(i + 1) + L" ";
    // As the third file, "R&D.s1p" becomes "&3 R&&D.s1p": the 3 is the mnemonic and the name shows
    // a plain "&".
    for (wchar_t c : name) shown += c == L'&' ? std::wstring(L"&&") : std::wstring(1, c);
    AppendMenuW(recent, MF_STRING, kRecentFileCommand + i, shown.c_str());
  }
}

// An empty error shows nothing, so callers can pass a command's result straight in.
void TunerWindow::report(ft::TextId title, const std::string& error) {
  if (error.empty()) return;
  MessageBoxW(window_, wideFromUtf8(error).c_str(),
              wideFromUtf8(ft::commandTitle(title, language_)).c_str(), MB_OK | MB_ICONWARNING);
}

namespace {

// A common dialog's file name; empty when the user cancelled.
std::string askFileName(HWND owner, bool save, const std::wstring& title,
                        const std::wstring& filter, const std::wstring& folder,
                        const std::wstring& suggested) {
  // The buffer starts with the bare file name; the folder goes to the dialog separately.
  std::wstring file = suggested.substr(suggested.find_last_of(L"\\/") + 1);
  // The dialog writes the chosen path over the suggestion in this buffer, so it is made long and
  // filled with NULs.
  file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = title.c_str();
  dialog.Flags = OFN_NOCHANGEDIR | OFN_EXPLORER |
                 (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
  const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  // A dialog that fails looks the same as a cancelled one, and the callers do nothing in either
  // case.
  if (!chosen) return {};
  return utf8FromWide(file.c_str());
}

}  // namespace

// The command supplies the title of the dialog and of the error box, and also decides which of the
// two measurements is opened.
void TunerWindow::openMeasurementFromDialog(ft::TextId command) {
  const std::string path =
      askFileName(window_, false, wideFromUtf8(ft::commandTitle(command, language_)),
                  dialogFilter(ft::TextId::kMeasurementFilesFilter, language_),
                  folderOf(document_.path()), L"");
  if (path.empty()) return;
  report(command, command == ft::TextId::kMenuOpenTunedMeasurement ? openTunedMeasurement(path)
                                                                   : openMeasurement(path));
}

// The question about unsaved changes comes before the file dialog, because opening a design
// replaces the entries. Opening a measurement does not ask.
void TunerWindow::openDesignFromDialog() {
  if (!mayDiscardChanges()) return;
  const std::string path = askFileName(
      window_, false, wideFromUtf8(ft::commandTitle(ft::TextId::kMenuOpenDesign, language_)),
      dialogFilter(ft::TextId::kDesignFilesFilter, language_), folderOf(document_.path()), L"");
  if (!path.empty()) report(ft::TextId::kMenuOpenDesign, openDesign(path));
}

// Gives no result: a caller that must know whether the design was saved asks the document, as
// mayDiscardChanges does.
void TunerWindow::saveDesignFromDialog() {
  const std::string suggested = ft::designSuggestion(document_.path());
  const std::string path = askFileName(
      window_, true, wideFromUtf8(ft::commandTitle(ft::TextId::kMenuSaveDesign, language_)),
      dialogFilter(ft::TextId::kDesignFilesFilter, language_), folderOf(suggested),
      wideFromUtf8(suggested));
  if (!path.empty()) report(ft::TextId::kMenuSaveDesign, saveDesign(path));
}

void TunerWindow::exportFromDialog(ft::TextId command) {
  const ft::ExportSuggestion suggestion = ft::exportSuggestion(command, document_.path());
  const std::string path =
      askFileName(window_, true, wideFromUtf8(ft::commandTitle(command, language_)),
                  dialogFilter(suggestion.filter, language_), folderOf(suggestion.path),
                  wideFromUtf8(suggestion.path));
  if (path.empty()) return;
  // Every command other than the sweep and the report exports the plots, so a new kind of export
  // needs its own branch. For the plots the path is a base name.
  if (command == ft::TextId::kMenuExportSweep)
    report(command, exportSweep(path));
  else if (command == ft::TextId::kMenuExportReport)
    report(command, exportReport(path));
  else
    report(command, exportPlots(path));
}

// True means the caller may go on and replace the design.
bool TunerWindow::mayDiscardChanges() {
  if (!document_.isModified()) return true;
  // Yes saves, No lets the changes go, Cancel keeps the window as it is.
  const int answer =
      MessageBoxW(window_, wideText(ft::TextId::kUnsavedChangesQuestion, language_).c_str(),
                  windowText(window_).c_str(), MB_YESNOCANCEL | MB_ICONQUESTION);
  // No leaves the document marked as modified. An answer that is neither Yes nor No, a message box
  // that failed included, counts as Cancel.
  if (answer == IDNO) return true;
  if (answer != IDYES) return false;
  saveDesignFromDialog();
  return !document_.isModified();  // still modified: the save was cancelled or refused
}

void TunerWindow::openFileReporting(const std::string& path) {
  const bool design = ft::isDesignPath(path);
  // Asked before the file is read, so a Cancel leaves the document untouched.
  if (design && !mayDiscardChanges()) return;
  report(design ? ft::TextId::kMenuOpenDesign : ft::TextId::kMenuOpenMeasurement, openFile(path));
}

// Expects the arguments without the program's name, since the first one that does not start with
// "--" is taken as the file. "--x coil.s1p" opens coil.s1p; later files are ignored.
void TunerWindow::openCommandLine(const wchar_t* commandLine) {
  // For an empty string CommandLineToArgvW returns the program's own path, which would then be
  // opened as a file.
  if (commandLine == nullptr || *commandLine == L'\0') return;
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(commandLine, &count);
  if (arguments == nullptr) return;
  std::string file;
  // An empty argument leaves file empty, so the search goes on. The second character is read only
  // after a "-", which keeps the test inside the string.
  for (int i = 0; i < count && file.empty(); ++i)
    if (arguments[i][0] != L'-' || arguments[i][1] != L'-') file = utf8FromWide(arguments[i]);
  // The array and its strings are one block, freed by this single call; file holds its own copy.
  LocalFree(arguments);
  if (!file.empty()) openFileReporting(file);
}

// True means the id was dealt with here, even if the user cancelled or the command failed; false
// leaves it to the caller.
bool TunerWindow::runCommand(UINT id) {
  switch (id) {
    case kOpenMeasurementCommand:
      openMeasurementFromDialog(ft::TextId::kMenuOpenMeasurement);
      return true;
    case kOpenTunedMeasurementCommand:
      openMeasurementFromDialog(ft::TextId::kMenuOpenTunedMeasurement);
      return true;
    case kOpenDesignCommand:
      openDesignFromDialog();
      return true;
    case kSaveDesignCommand:
      saveDesignFromDialog();
      return true;
    case kExportPlotsCommand:
      exportFromDialog(ft::TextId::kMenuExportPlots);
      return true;
    case kExportSweepCommand:
      exportFromDialog(ft::TextId::kMenuExportSweep);
      return true;
    case kExportReportCommand:
      exportFromDialog(ft::TextId::kMenuExportReport);
      return true;
    case kQuitCommand:
      // Quitting sends the same message as the window's close button, so both ways out are handled
      // in one place.
      SendMessageW(window_, WM_CLOSE, 0, 0);
      return true;
    case kChineseCommand:
      setLanguage(ft::Language::kChinese);
      return true;
    case kEnglishCommand:
      setLanguage(ft::Language::kEnglish);
      return true;
    default:
      break;
  }
  if (id >= kRecentFileCommand && id < kRecentFileCommand + tuner::kMaxRecentFiles) {
    const std::vector<std::string> files = recentFiles();
    const std::size_t i = id - kRecentFileCommand;
    // The list is read afresh and may be shorter than when the menu was filled; a missing entry
    // does nothing.
    if (i >= files.size()) return true;
    const std::string path = files[i];
    if (ft::isDesignPath(path) && !mayDiscardChanges()) return true;
    const std::string error = openFile(path);
    // The entry is dropped before the message box opens, so the list is already up to date while
    // the box waits.
    if (!error.empty()) {
      // Gone or broken: it is no use in the list any more.
      forget(path);
      report(ft::TextId::kMenuRecentFiles, error);
    }
    return true;
  }
  return false;
}

}  // namespace antenna::win32
