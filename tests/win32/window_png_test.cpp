// Screenshots of a window: a PNG of the window's size that shows what the
// window shows, and no file at all when it cannot be written.
#include "win32/controls/window_png.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "test_window.h"
#include "win32/controls/wic_factory.h"

namespace {

using antenna::win32::ComRef;
using antenna::win32::saveWindowPng;
using antenna::win32::wicFactory;
using antenna::win32::testing::TestWindow;

struct Decoded {
  UINT width = 0;
  UINT height = 0;
  GUID container{};
  std::vector<std::uint32_t> bgra;
};

std::optional<Decoded> decodeFile(const std::wstring& path) {
  ComRef<IWICBitmapDecoder> decoder;
  if (FAILED(wicFactory()->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                     WICDecodeMetadataCacheOnDemand, decoder.put())))
    return std::nullopt;
  Decoded out;
  decoder->GetContainerFormat(&out.container);
  ComRef<IWICBitmapFrameDecode> frame;
  ComRef<IWICFormatConverter> converter;
  if (FAILED(decoder->GetFrame(0, frame.put())) || FAILED(wicFactory()->CreateFormatConverter(converter.put())) ||
      FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                   nullptr, 0.0, WICBitmapPaletteTypeCustom)) ||
      FAILED(converter->GetSize(&out.width, &out.height)))
    return std::nullopt;
  out.bgra.resize(std::size_t{out.width} * out.height);
  if (FAILED(converter->CopyPixels(nullptr, out.width * 4, out.width * out.height * 4,
                                   reinterpret_cast<BYTE*>(out.bgra.data()))))
    return std::nullopt;
  return out;
}

std::wstring tempPath(const wchar_t* name) {
  wchar_t dir[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, dir);
  return std::wstring(dir) + name;
}

bool fileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(WindowPng, WritesAPngOfTheWindowShowingItsContent) {
  TestWindow window(L"Antenna screenshot test");
  const std::wstring path = tempPath(L"antenna-window-png-test.png");
  DeleteFileW(path.c_str());
  ASSERT_TRUE(saveWindowPng(window.handle(), path));

  const std::optional<Decoded> png = decodeFile(path);
  ASSERT_TRUE(png.has_value()) << "not a picture WIC reads back";
  EXPECT_TRUE(IsEqualGUID(png->container, GUID_ContainerFormatPng));
  RECT frame{};
  GetWindowRect(window.handle(), &frame);
  ASSERT_EQ(png->width, UINT(frame.right - frame.left));
  ASSERT_EQ(png->height, UINT(frame.bottom - frame.top));

  // The picture's pixel at a point of `from` (nullptr: of the screen).
  auto pixelAt = [&](HWND from, POINT at) {
    MapWindowPoints(from, nullptr, &at, 1);
    return png->bgra[std::size_t(at.y - frame.top) * png->width + std::size_t(at.x - frame.left)];
  };
  const COLORREF red = TestWindow::kBackground;
  const std::uint32_t background = 0xFF000000u | GetRValue(red) << 16 | GetGValue(red) << 8 | GetBValue(red);
  RECT client{};
  GetClientRect(window.handle(), &client);
  // The client area's bottom-right corner, clear of the edit fields, shows
  // the window's background colour, opaque, at its place in the frame ...
  EXPECT_EQ(pixelAt(window.handle(), {client.right - 5, client.bottom - 5}), background);
  // ... while an edit field and the title bar show something else: the
  // picture holds the controls and the frame, not only the erased background.
  EXPECT_NE(pixelAt(window.firstEdit(), {60, 10}), background) << "edit field missing";
  POINT titleBar{client.right / 2, 0};
  MapWindowPoints(window.handle(), nullptr, &titleBar, 1);
  titleBar.y = (frame.top + titleBar.y) / 2;
  EXPECT_NE(pixelAt(nullptr, titleBar), background) << "title bar missing";
  DeleteFileW(path.c_str());
}

TEST(WindowPng, FailsWithoutLeavingAFile) {
  TestWindow window(L"Antenna screenshot test");
  const std::wstring noFolder = tempPath(L"no-such-folder\\shot.png");
  EXPECT_FALSE(saveWindowPng(window.handle(), noFolder));
  EXPECT_FALSE(fileExists(noFolder));

  const std::wstring path = tempPath(L"antenna-window-png-gone.png");
  DeleteFileW(path.c_str());
  HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(gone);
  EXPECT_FALSE(saveWindowPng(gone, path)) << "a window that no longer exists";
  EXPECT_FALSE(fileExists(path));
}

}  // namespace
