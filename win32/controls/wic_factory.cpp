#include "win32/controls/wic_factory.h"

#include <objbase.h>

namespace antenna::win32 {

IWICImagingFactory* wicFactory() {
  thread_local IWICImagingFactory* factory = [] {
    // S_FALSE (already started) and RPC_E_CHANGED_MODE (another apartment)
    // both leave COM usable on this thread.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IWICImagingFactory* made = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&made))))
      return static_cast<IWICImagingFactory*>(nullptr);
    return made;
  }();
  return factory;
}

}  // namespace antenna::win32
