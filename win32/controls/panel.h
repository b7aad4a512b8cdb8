#pragma once
// A plain window that controls stand on: a main window's client area, a
// notebook page, the inside of a group box. It paints what the classic form
// painted on the parent itself, beneath every windowed control: the
// button-face background, the picture boxes, and each label's caption over
// whatever lies under it.
//
//   Panel* page = Panel::create(parent, {4, 96, 629, 413}, L"Page1");
//   page->addPicture("Image1", {8, 8, 377, 313}, ControlKind::PictureStretched, true);
//   a label on the page is a STATIC window (its text is WM_GETTEXT's, a
//   screen reader reads it) that the panel draws: first the panel's own
//   background and pictures under it, then the caption, so it is transparent.
//
// Clicks of buttons and link labels, and a notebook's page change, arrive here
// as notifications; the panel runs the handler registered for the control
// inside the error guard (win32/controls/handler_guard.h). Anything else is passed
// to the parent panel, so a handler may be registered on any control.
//
// The panel belongs to its window and is deleted with it.
#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/layout_rows.h"
#include "win32/controls/picture_resources.h"

namespace antenna::win32 {

class Panel {
 public:
  // A child panel of `parent` (a panel or any window) at `bounds` on the
  // parent's client area; `name` is the window's text.
  static Panel* create(HWND parent, RECT bounds, const std::wstring& name);
  // The panel a window is, or nullptr.
  static Panel* of(HWND window);

  HWND window() const { return window_; }

  // A picture box painted on the panel: the picture whose id is `id`.
  // AutoSize boxes take the picture's catalogue size at the box's left and top.
  void addPicture(const std::string& id, RECT bounds, forms::ControlKind mode, bool visible);
  // Where the box stands; nullopt for an unknown id.
  std::optional<RECT> pictureBounds(const std::string& id) const;
  bool pictureVisible(const std::string& id) const;
  void setPictureVisible(const std::string& id, bool visible);
  // Whether the picture decoded; it is decoded when the box is first painted.
  bool pictureFailed(const std::string& id);

  // A label window (STATIC, owner-drawn by this panel) with the row's look.
  // `font` belongs to the caller and must outlive the label.
  void adoptLabel(HWND label, const forms::LabelLook& look, HFONT font);

  // The handler of a click on `control` (a button or a clickable label), or
  // of a page change of a tab control.
  void onActivate(HWND control, std::function<void()> handler);

 private:
  struct Picture {
    std::string id;
    RECT bounds;
    forms::ControlKind mode;
    bool visible;
    bool tried = false;
    std::optional<Pixels> pixels;
    std::vector<std::uint32_t> stretched;  // the picture at the box's size
  };
  struct Label {
    forms::LabelLook look;
    HFONT font;
  };

  explicit Panel(HWND window) : window_(window) {}
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK labelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR data);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

  // Background and pictures of the part of the panel that `area` (panel
  // coordinates) covers, drawn on `dc` whose origin is `origin` in the panel.
  void paintGround(HDC dc, const RECT& area, POINT origin);
  void paintPicture(HDC dc, Picture& picture, POINT origin);
  void drawLabel(const DRAWITEMSTRUCT& item);
  void fitLabel(HWND label);
  bool dispatch(HWND control);
  Picture* findPicture(const std::string& id);
  const Picture* findPicture(const std::string& id) const;

  HWND window_;
  std::vector<Picture> pictures_;
  std::map<HWND, Label> labels_;
  std::map<HWND, std::function<void()>> handlers_;
};

}  // namespace antenna::win32
