#include "win32/controls/window_png.h"

#include <cstdint>
#include <vector>

#include "win32/controls/wic_factory.h"

namespace antenna::win32 {

namespace {

// The window's pixels as it shows them, frame and controls included, top-down,
// 0xAARRGGBB, opaque; empty on failure. Copied from the window's own drawing
// surface after a full repaint: PrintWindow would be the obvious call, but
// under wine it draws neither the frame nor any child control, only the
// erased background.
std::vector<std::uint32_t> capture(HWND window, int width, int height) {
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  std::vector<std::uint32_t> pixels;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC source = GetWindowDC(window);
  HDC dc = CreateCompatibleDC(source);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (source != nullptr && dc != nullptr && bitmap != nullptr) {
    HGDIOBJ previous = SelectObject(dc, bitmap);
    if (BitBlt(dc, 0, 0, width, height, source, 0, 0, SRCCOPY)) {
      GdiFlush();
      const auto* drawn = static_cast<const std::uint32_t*>(bits);
      pixels.assign(drawn, drawn + static_cast<std::size_t>(width) * height);
      // GDI leaves the fourth byte at zero; the picture is opaque.
      for (std::uint32_t& p : pixels) p |= 0xFF000000u;
    }
    SelectObject(dc, previous);
  }
  if (bitmap != nullptr) DeleteObject(bitmap);
  if (dc != nullptr) DeleteDC(dc);
  if (source != nullptr) ReleaseDC(window, source);
  return pixels;
}

bool encodePng(const std::wstring& path, int width, int height,
               const std::vector<std::uint32_t>& pixels) {
  IWICImagingFactory* factory = wicFactory();
  if (factory == nullptr) return false;
  ComRef<IWICStream> stream;
  if (FAILED(factory->CreateStream(stream.put())) ||
      FAILED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)))
    return false;
  ComRef<IWICBitmapEncoder> encoder;
  if (FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put())) ||
      FAILED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)))
    return false;
  ComRef<IWICBitmapFrameEncode> frame;
  if (FAILED(encoder->CreateNewFrame(frame.put(), nullptr)) || FAILED(frame->Initialize(nullptr)) ||
      FAILED(frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height))))
    return false;
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
  // The encoder may answer with the nearest format it supports; only this one
  // matches the bytes we hand it.
  if (FAILED(frame->SetPixelFormat(&format)) || !IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA))
    return false;
  const UINT stride = static_cast<UINT>(width) * 4;
  auto* bytes = reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(pixels.data()));
  return SUCCEEDED(frame->WritePixels(static_cast<UINT>(height), stride, stride * height, bytes)) &&
         SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit()) &&
         SUCCEEDED(stream->Commit(STGC_DEFAULT));
}

}  // namespace

bool saveWindowPng(HWND window, const std::wstring& path) {
  RECT frame{};
  if (!IsWindow(window) || !GetWindowRect(window, &frame)) return false;
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  if (width <= 0 || height <= 0) return false;
  const std::vector<std::uint32_t> pixels = capture(window, width, height);
  if (pixels.empty()) return false;
  if (encodePng(path, width, height, pixels)) return true;
  DeleteFileW(path.c_str());
  return false;
}

}  // namespace antenna::win32
