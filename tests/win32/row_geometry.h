#pragma once
// Every control of a window where the row it was built from puts it, for the
// window tests of both programs: place exactly; size exactly, but edit fields
// 21 px high, labels sized to their caption (the classic line height, a width
// near the designer's, as the face differs from machine to machine) and
// pictures sized to their picture taking the catalogue's size. Labels whose
// caption the build chooses (the link labels) are sized to a caption the
// designer never saw: only their place and height are checked.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "resources/picture_catalogue.h"
#include "win32/controls/layout_builder.h"
#include "window_reading.h"

namespace antenna::win32::testing {

inline void expectControlsOnTheirRows(const ControlSet& controls,
                                      std::span<const char* const> captionsOfTheBuild = {}) {
  using forms::ControlKind;
  for (const std::string& name : controls.names()) {
    SCOPED_TRACE(name);
    const forms::ControlRow& row = controls.row(name);
    RECT at;
    if (forms::isGraphicKind(row.kind) && row.kind != ControlKind::Label) {
      const auto bounds = controls.panelOf(name).pictureBounds(name);
      ASSERT_TRUE(bounds.has_value());
      at = *bounds;
    } else {
      at = onParent(controls.find(name));
    }
    EXPECT_EQ(at.left, row.left);
    EXPECT_EQ(at.top, row.top);
    const bool autoSizedLabel =
        row.kind == ControlKind::Label && (row.look == nullptr || row.look->autoSize);
    const bool buildsCaption =
        std::ranges::any_of(captionsOfTheBuild, [&](const char* n) { return name == n; });
    if (autoSizedLabel) {
      EXPECT_EQ(at.bottom - at.top, row.height);
      if (!buildsCaption) {
        EXPECT_NEAR(at.right - at.left, row.width, row.width / 4 + 3);
      }
    } else if (row.kind == ControlKind::Edit) {
      EXPECT_EQ(at.right - at.left, row.width);
      EXPECT_EQ(at.bottom - at.top, forms::kEditFieldHeight);
    } else if (row.kind == ControlKind::PictureAutoSize) {
      const PictureEntry* picture = findPicture(name);
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(at.right - at.left, picture->width);
      EXPECT_EQ(at.bottom - at.top, picture->height);
    } else {
      EXPECT_EQ(at.right - at.left, row.width);
      EXPECT_EQ(at.bottom - at.top, row.height);
    }
  }
}

}  // namespace antenna::win32::testing
