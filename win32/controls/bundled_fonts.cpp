#include "win32/controls/bundled_fonts.h"

#include <algorithm>
#include <cwchar>
#include <optional>
#include <vector>

namespace antenna::win32 {

namespace {

constexpr const wchar_t* kFontResourceType = L"ANTENNAFONT";

BOOL CALLBACK registerFontResource(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR) {
  HRSRC found = FindResourceW(module, name, type);
  HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
  void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data != nullptr) {
    DWORD installed = 0;
    // The handle is kept for the life of the process: the fonts are needed
    // until the last window is gone, and Windows frees them at exit.
    AddFontMemResourceEx(data, SizeofResource(module, found), nullptr, &installed);
  }
  return TRUE;
}

bool sameFace(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() &&
         CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

LOGFONTW logFont(std::wstring_view face, int pixelHeight, bool bold, bool underline) {
  LOGFONTW lf{};
  // Negative: the character height, without the internal leading.
  lf.lfHeight = -pixelHeight;
  lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  lf.lfUnderline = underline ? TRUE : FALSE;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::size_t length = std::min(face.size(), std::size_t{LF_FACESIZE - 1});
  face.copy(lf.lfFaceName, length);
  lf.lfFaceName[length] = L'\0';
  return lf;
}

// A memory DC with a font selected, released together.
class FontProbe {
 public:
  explicit FontProbe(HFONT font) : dc_(CreateCompatibleDC(nullptr)) {
    if (dc_ != nullptr) previous_ = SelectObject(dc_, font);
  }
  ~FontProbe() {
    if (dc_ == nullptr) return;
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  FontProbe(const FontProbe&) = delete;
  FontProbe& operator=(const FontProbe&) = delete;

  std::wstring face() const {
    wchar_t name[LF_FACESIZE] = {};
    if (dc_ == nullptr || GetTextFaceW(dc_, LF_FACESIZE, name) == 0) return {};
    return name;
  }

  // The characters of `text` the font has no glyph for; control characters
  // (line breaks of a memo) draw nothing and are not asked for.
  std::wstring missingCharacters(std::wstring_view text) const {
    std::wstring asked;
    for (wchar_t c : text)
      if (c >= L' ') asked.push_back(c);
    if (asked.empty()) return {};
    if (dc_ == nullptr) return asked;
    std::vector<WORD> glyphs(asked.size());
    if (GetGlyphIndicesW(dc_, asked.c_str(), static_cast<int>(asked.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
      return asked;
    std::wstring missing;
    for (std::size_t i = 0; i < asked.size(); ++i)
      if (glyphs[i] == 0xFFFF) missing.push_back(asked[i]);
    return missing;
  }

 private:
  HDC dc_;
  HGDIOBJ previous_ = nullptr;
};

BOOL CALLBACK noteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

// Installed on the system, under its own or its localised name
// (kTitleBannerFace and "SimSun" alike). Fonts of our own, registered privately, are not listed.
bool systemHasFace(std::wstring_view face) {
  HDC dc = GetDC(nullptr);
  LOGFONTW lf = logFont(face, 0, false, false);
  bool found = false;
  EnumFontFamiliesExW(dc, &lf, noteFamily, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

// The faces Windows draws a face's missing characters from: the entries of
// FontLink\SystemLink, "FILE.TTC,Face[,scaling]" each.
std::vector<std::wstring> linkedFaces(std::wstring_view face) {
  std::vector<std::wstring> faces;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                    L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink", 0,
                    KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return faces;
  const std::wstring name(face);
  DWORD type = 0;
  DWORD bytes = 0;
  if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS &&
      type == REG_MULTI_SZ && bytes > 0) {
    std::vector<wchar_t> list(bytes / sizeof(wchar_t) + 2, L'\0');
    if (RegQueryValueExW(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(list.data()),
                         &bytes) == ERROR_SUCCESS) {
      for (const wchar_t* entry = list.data(); *entry != L'\0'; entry += std::wcslen(entry) + 1) {
        std::wstring_view line(entry);
        const std::size_t comma = line.find(L',');
        if (comma == std::wstring_view::npos) continue;
        std::wstring_view linked = line.substr(comma + 1);
        linked = linked.substr(0, linked.find(L','));
        if (!linked.empty()) faces.emplace_back(linked);
      }
    }
  }
  RegCloseKey(key);
  return faces;
}

// Whether `font` (asked as `face`) shows every character of `text`, itself or
// through the faces linked to it.
bool drawsAll(HFONT font, std::wstring_view face, std::wstring_view text) {
  const FontProbe probe(font);
  std::wstring missing = probe.missingCharacters(text);
  if (missing.empty()) return true;
  std::vector<std::wstring> links = linkedFaces(face);
  const std::wstring realised = probe.face();
  if (!sameFace(realised, face))
    for (std::wstring& linked : linkedFaces(realised)) links.push_back(std::move(linked));
  for (const std::wstring& linked : links) {
    LOGFONTW lf = logFont(linked, 16, false, false);
    HFONT linkedFont = CreateFontIndirectW(&lf);
    if (linkedFont == nullptr) continue;
    {
      const FontProbe linkedProbe(linkedFont);
      if (sameFace(linkedProbe.face(), linked)) missing = linkedProbe.missingCharacters(missing);
    }
    DeleteObject(linkedFont);
    if (missing.empty()) return true;
  }
  return false;
}

bool isSongFace(std::wstring_view face) {
  constexpr std::wstring_view kNSimSunChineseName = L"\u65B0\u5B8B\u4F53";
  return sameFace(face, kTitleBannerFace) || sameFace(face, L"SimSun") ||
         sameFace(face, L"NSimSun") || sameFace(face, kNSimSunChineseName);
}

std::vector<std::wstring_view> bundledCandidates(std::wstring_view face) {
  if (isSongFace(face)) return {kBundledSerifFace, kBundledSansFace};
  return {kBundledLatinFace, kBundledSansFace, kBundledSerifFace};
}

}  // namespace

void registerBundledFonts() {
  static const bool registered = [] {
    EnumResourceNamesW(GetModuleHandleW(nullptr), kFontResourceType, registerFontResource, 0);
    return true;
  }();
  (void)registered;
}

HFONT createUiFont(std::wstring_view face, int pixelHeight, bool bold, bool underline,
                   std::wstring_view sampleText) {
  LOGFONTW asked = logFont(face, pixelHeight, bold, underline);
  HFONT font = CreateFontIndirectW(&asked);
  if (font != nullptr && systemHasFace(face) && drawsAll(font, face, sampleText)) return font;

  for (std::wstring_view candidate : bundledCandidates(face)) {
    LOGFONTW lf = logFont(candidate, pixelHeight, bold, underline);
    HFONT bundled = CreateFontIndirectW(&lf);
    if (bundled == nullptr) continue;
    bool usable = false;
    {
      const FontProbe probe(bundled);
      // GDI answers any name with some font; only the bundled face itself will do.
      usable = sameFace(probe.face(), candidate) && probe.missingCharacters(sampleText).empty();
    }
    if (usable) {
      if (font != nullptr) DeleteObject(font);
      return bundled;
    }
    DeleteObject(bundled);
  }
  return font;
}

std::wstring fontFaceOf(HFONT font) { return FontProbe(font).face(); }

}  // namespace antenna::win32
