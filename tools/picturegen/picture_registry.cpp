#include "tools/picturegen/picture_registry.h"

#include <cstdio>
#include <cstdlib>

namespace picturegen {
namespace {

// A function-local static, so registrations from other translation units'
// static initialisers find the map constructed whatever the link order.
std::map<std::string, Drawer>& registry() {
  static std::map<std::string, Drawer> drawers;
  return drawers;
}

}  // namespace

void registerPicture(const char* id, Drawer drawer) {
  // Two drawers for one id would make the output depend on link order.
  if (!registry().emplace(id, drawer).second) {
    std::fprintf(stderr, "picturegen: %s is registered twice\n", id);
    std::abort();
  }
}

const std::map<std::string, Drawer>& registeredPictures() { return registry(); }

}  // namespace picturegen
