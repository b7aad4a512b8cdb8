/*
 * Registers every click handler at construction; from then on the window's clicks alone drive the
 * link opener and the picture swaps.
 */
#include "forms/design_tool_controller.h"

#include <utility>

#include "forms/design_tool_form.h"

namespace antenna::forms::design {

DesignToolController::DesignToolController(NamedControls& controls, std::function<void()> openLink)
    : controls_(controls), openLink_(std::move(openLink)) {
  for (const char* label : kLinkLabels) controls_.onClick(label, [this] { Label21Click(); });
  for (const PictureToggle& toggle : kPictureToggles) {
    // The handler refers to the table's own element, not a copy, so kPictureToggles must outlive
    // it.
    controls_.onClick(toggle.button, [this, &toggle] { showPicture(toggle); });
  }
}

void DesignToolController::Label21Click() { openLink_(); }

void DesignToolController::showPicture(const PictureToggle& toggle) {
  controls_.setVisible(toggle.hides, false);
  controls_.setVisible(toggle.shows, true);
}

}  // namespace antenna::forms::design
