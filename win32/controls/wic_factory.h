#pragma once
// The imaging component's factory, made once per thread that asks for it.
// COM is started for the thread on first use (single-threaded apartment, as a
// window thread needs; a thread already in another apartment keeps it).
//
// The factory is never released: it lives as long as the program, and a
// release from a static destructor would run after COM is gone.
#include <wincodec.h>

namespace antenna::win32 {

// nullptr when the imaging component is not available.
IWICImagingFactory* wicFactory();

// Releases a COM interface when it goes out of scope.
template <typename T>
class ComRef {
 public:
  ComRef() = default;
  ~ComRef() {
    if (p_ != nullptr) p_->Release();
  }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  // For the out-parameter of a Create/Get call; the slot must be empty.
  T** put() { return &p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
};

}  // namespace antenna::win32
