#pragma once
// The compact calculator's main window: a header picture with the program's
// title over it, and the calculator notebook beneath, nothing else.
// Its object name stays "Form1", the name the layout and the window tests
// trace it by.
//
//   CalculatorWindow Form1;  Form1.show();
//   Form1.frameGeometry() -> QRect(260, 118, 642, 449)  (with a classic frame)
//   TabbedNotebook1 maps to (0, 72) of the client area, showing "天线设计要求"
//
// The window is sizeable (no maximize button); its content never moves or
// grows: when the window is smaller than the content, scroll bars reach it.
// No handler catches a failure: every failed calculation reaches the
// application's default error report.
#include <QWidget>

#include "forms/calculator_form.h"

class QScrollArea;

namespace antenna::qt {

class CalculatorPageSet;

class CalculatorWindow : public QWidget {
  Q_OBJECT
 public:
  // Screen position of the window's outer top-left corner.
  static constexpr int kLeft = forms::calculator::kLeft;
  static constexpr int kTop = forms::calculator::kTop;
  // The outer size 642 x 449 less a classic sizeable frame.
  static constexpr int kClientWidth = forms::calculator::kClientWidth;
  static constexpr int kClientHeight = forms::calculator::kClientHeight;
  static constexpr int kContentWidth = forms::calculator::kContentWidth;
  static constexpr int kContentHeight = forms::calculator::kContentHeight;

  explicit CalculatorWindow(QWidget* parent = nullptr);

  CalculatorPageSet* pages() const { return pages_; }
  // The widget the controls stand on; positions are measured on it.
  QWidget* clientArea() const { return content_; }
  QScrollArea* scrollArea() const { return scroll_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Writes the calculator's start texts once every control exists.
  void FormCreate();

  QScrollArea* scroll_;
  QWidget* content_;
  CalculatorPageSet* pages_ = nullptr;
};

}  // namespace antenna::qt
