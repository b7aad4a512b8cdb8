#pragma once
// What the design tool's window does besides the calculator, written once for
// both back ends: each topology button shows one picture of its page's pair
// and hides the other (kPictureToggles), and each of the five link labels
// (kLinkLabels) opens the link. A window lends the controller its controls by
// object name through NamedControls and keeps the controller as long as its
// controls can be clicked.
//
//   DesignToolController controller(controls, [&] { opener.open(link); });
//   a click on BitBtn3 -> controls.setVisible("Image16", false),
//                         controls.setVisible("Image17", true)
//   a click on Label37 -> the link opens
#include <functional>
#include <string_view>

#include "forms/reference_guide.h"

namespace antenna::forms::design {

// A window's controls by object name, as far as the controller needs them.
class NamedControls {
 public:
  virtual ~NamedControls() = default;
  // Runs `handler` on every click of the button or clickable label `name`.
  virtual void onClick(std::string_view name, std::function<void()> handler) = 0;
  // Shows or hides the control `name` (a picture box).
  virtual void setVisible(std::string_view name, bool visible) = 0;
};

class DesignToolController {
 public:
  // Binds the link labels, then the picture toggles. `openLink` opens the
  // link and reports nothing.
  DesignToolController(NamedControls& controls, std::function<void()> openLink);
  DesignToolController(const DesignToolController&) = delete;
  DesignToolController& operator=(const DesignToolController&) = delete;

  // Opens the link (any of the five link labels).
  void Label21Click();
  // A topology page's button: shows `toggle.shows`, hides `toggle.hides`.
  void showPicture(const PictureToggle& toggle);

 private:
  NamedControls& controls_;
  std::function<void()> openLink_;
};

}  // namespace antenna::forms::design
