#pragma once
// Each picture is drawn by one function in its own file under pictures/,
// registered by id:
//
//   PICTURE(Image3) {
//     QImage img = blankPicture("Image3");  // catalogue size, white, RGB32
//     ...
//     return img;
//   }
//
// The generator looks the id up in the catalogue for size and format.
#include <QImage>
#include <map>
#include <string>

namespace picturegen {

using Drawer = QImage (*)();

void registerPicture(const char* id, Drawer drawer);
const std::map<std::string, Drawer>& registeredPictures();

struct Registration {
  Registration(const char* id, Drawer drawer) { registerPicture(id, drawer); }
};

}  // namespace picturegen

#define PICTURE(id)                                                        \
  static QImage draw_##id();                                               \
  static const ::picturegen::Registration registration_##id(#id, draw_##id); \
  static QImage draw_##id()
