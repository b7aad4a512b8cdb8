/*
 * Finds a picture's bytes in the program's resources and decodes them to 32-bit pixels.
 * loadPicture fetches the bytes and passes them to decodePicture, which checks the stream's
 * structure before WIC reads it and the decoded size afterwards. A failure at any step gives
 * nullopt, so callers never receive part of a picture.
 */
#include "win32/controls/picture_resources.h"

#include <windows.h>

#include <string>

#include "resources/picture_catalogue.h"
#include "win32/controls/picture_stream_check.h"
#include "win32/controls/wic_factory.h"
#include "win32/controls/wide_text.h"

namespace antenna::win32 {

namespace {

std::optional<Pixels> decodeWithWic(std::span<const std::uint8_t> bytes) {
  IWICImagingFactory* factory = wicFactory();
  if (factory == nullptr || bytes.empty()) return std::nullopt;

  ComRef<IWICStream> stream;
  if (FAILED(factory->CreateStream(stream.put()))) return std::nullopt;
  // The stream reads the caller's bytes in place; they outlive it.
  if (FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()),
                                          static_cast<DWORD>(bytes.size()))))
    return std::nullopt;
  ComRef<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                              decoder.put())))
    return std::nullopt;
  ComRef<IWICBitmapFrameDecode> frame;
  if (FAILED(decoder->GetFrame(0, frame.put()))) return std::nullopt;
  ComRef<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(converter.put()))) return std::nullopt;
  // Whatever pixel format the frame has, the converter delivers the B, G, R, A byte order that
  // Pixels promises.
  if (FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                   nullptr, 0.0, WICBitmapPaletteTypeCustom)))
    return std::nullopt;

  UINT width = 0;
  UINT height = 0;
  if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0) return std::nullopt;
  Pixels pixels;
  pixels.width = static_cast<int>(width);
  pixels.height = static_cast<int>(height);
  pixels.bgra.resize(std::size_t{width} * height);
  // Four bytes per pixel and no padding, matching the vector: 758 px make rows of 3032 bytes, and
  // 138 such rows 418416.
  const UINT stride = width * 4;
  if (FAILED(converter->CopyPixels(nullptr, stride, stride * height,
                                   reinterpret_cast<BYTE*>(pixels.bgra.data()))))
    return std::nullopt;
  return pixels;
}

}  // namespace

std::optional<Pixels> decodePicture(std::string_view id, std::span<const std::uint8_t> bytes) {
  const PictureEntry* entry = findPicture(id);
  if (entry == nullptr) return std::nullopt;
  // Checked before decoding, so a cut-off stream is refused whatever the decoder would make of it.
  const bool whole = entry->format == PictureFormat::Bmp24
                         ? bmp24StreamIsWhole(bytes, entry->width, entry->height)
                         : jpegStreamIsWhole(bytes);
  if (!whole) return std::nullopt;
  std::optional<Pixels> pixels = decodeWithWic(bytes);
  // Another picture's bytes can be whole too; the size comparison refuses them when their
  // dimensions differ.
  if (!pixels || pixels->width != entry->width || pixels->height != entry->height)
    return std::nullopt;
  return pixels;
}

std::span<const std::uint8_t> pictureResourceBytes(std::string_view id) {
  const std::wstring name = wideFromUtf8(id);
  HMODULE program = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(program, name.c_str(), RT_RCDATA);
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(program, found);
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) return {};
  // Resource memory stays mapped as long as the module is loaded, so the span needs no copy and
  // nothing is freed.
  return {static_cast<const std::uint8_t*>(data), SizeofResource(program, found)};
}

std::optional<Pixels> loadPicture(std::string_view id) {
  // An id outside the catalogue ends here, before the resources are searched.
  if (findPicture(id) == nullptr) return std::nullopt;
  return decodePicture(id, pictureResourceBytes(id));
}

}  // namespace antenna::win32
