#pragma once
// What a screen reader learns about the controls the toolkit knows nothing
// of. Left to the toolkit, labels and picture boxes were unnamed "filler"
// nodes, and a label inside a group box took the group's caption for a name.
//
// - A label is static text named by its caption, or by the accessible name
//   given to it; a clickable label is a link that can be pressed.
//     queryAccessibleInterface(Label7)->role()          -> QAccessible::StaticText
//     queryAccessibleInterface(Label7)->text(Name)      -> "有效圈数N:"
//     queryAccessibleInterface(Label22)->text(Name)     -> "X"  (not "周长")
// - A picture box is a graphic named by the catalogue's description of its
//   picture.
//     queryAccessibleInterface(Image3 box)->text(Name)  -> "天线等效电路"
// - A label whose caption changes says so (QAccessible::NameChanged), so a
//   value label being read follows its new value.
//
// FormLabel and PictureBox install the interfaces when the first of them is
// made; nothing else needs to.
class QWidget;

namespace antenna::qt {

// Registers the interfaces with the toolkit; calling it again does nothing.
void installAccessibleControls();

// Tells an assistive technology listening that `widget`'s name changed.
void announceNameChange(QWidget* widget);

}  // namespace antenna::qt
