#pragma once
// UTF-8 texts of the shared layer as the UTF-16 the wide Windows calls take.
//   wideFromUtf8("先计算别的参数") -> L"先计算别的参数"
//   wideFromUtf8("")               -> L""
// Invalid UTF-8 sequences become U+FFFD, so a damaged text still shows.
#include <string>
#include <string_view>

namespace antenna::win32 {

std::wstring wideFromUtf8(std::string_view utf8);

}  // namespace antenna::win32
