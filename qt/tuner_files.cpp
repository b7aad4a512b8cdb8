// The tuner window's files: measurements and designs opened from the File
// menu, a drop or the command line; the design saved; the plots, the sweep
// and the report exported; the recent files. The work is the model's
// (logic/tuner/); here are the dialogs, the message boxes and the settings.
//
// Every command either completes or leaves the window exactly as it was: a
// file is read and checked whole before anything in the window changes.
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QUrl>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/tuner/texts.h"
#include "logic/tuner/recent_files.h"
#include "logic/tuner/window_fields.h"
#include "qt/plot_painter.h"
#include "qt/tuner_window.h"

namespace antenna::qt {

namespace ft = forms::tuner;
using tuner::TunerField;

namespace {

constexpr char kRecentKey[] = "recentFiles";

// Not the application's name: that is the title, in the user's language, and
// the list should not change with it.
QSettings settings() {
  // QSettings can be neither copied nor moved. Returning the new object directly needs no copy,
  // whereas returning a named local would not compile.
  return QSettings(QStringLiteral("antenna"), QStringLiteral("antenna_tuner"));
}

QString qtText(ft::TextId id, ft::Language language) {
  const std::string_view t = ft::text(id, language);
  return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

std::string utf8(const QString& s) {
  return s.toUtf8().toStdString();
}

QString fromUtf8(const std::string& s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString titleOf(ft::TextId id, ft::Language language) {
  return fromUtf8(ft::commandTitle(id, language));
}

// File names on Windows ignore case, so the recent list is told there to compare paths without it.
bool caseBlindPaths() {
#ifdef Q_OS_WIN
  return true;
#else
  return false;
#endif
}

bool isDesignPath(const QString& path) {
  return ft::isDesignPath(utf8(path));
}

}  // namespace

// Picks the reader by the path alone. An empty result means success and any other text is the
// message to show, as in the open, save and export methods below. Unsaved changes are not asked
// about here; a caller that may open a design calls mayDiscardChanges() first.
QString TunerWindow::openFile(const QString& path) {
  return isDesignPath(path) ? openDesign(path) : openMeasurement(path);
}

QString TunerWindow::openMeasurement(const QString& path) {
  if (std::string error = document_.openMeasurement(utf8(path)); !error.empty())
    return fromUtf8(error);
  auto* source = static_cast<QComboBox*>(control("CoilSourceChoice"));
  {
    // The blocker holds back the box's change signal, so no handler reacts to this switch as if
    // the user had made it. The calculation then runs once, below, when the control and the
    // document agree.
    const QSignalBlocker quiet(source);
    source->setCurrentIndex(int(tuner::CoilSource::kMeasurement));
  }
  recompute();
  remember(path);
  return {};
}

QString TunerWindow::openTunedMeasurement(const QString& path) {
  // Must be taken before the open below, which drops the coil measurement that these values come
  // from. If the open fails, they are simply not used and the controls stay as they were.
  const auto typed = document_.coilAsTyped();
  if (std::string error = document_.openTunedMeasurement(utf8(path)); !error.empty())
    return fromUtf8(error);
  if (typed) {
    // The coil measurement is gone: its fit stays, as typed values.
    for (const auto& [name, text] : typed->texts) {
      auto* edit = static_cast<QLineEdit*>(control(name));
      const QSignalBlocker quiet(edit);
      edit->setText(fromUtf8(text));
    }
    auto* source = static_cast<QComboBox*>(control("CoilSourceChoice"));
    const QSignalBlocker quiet(source);
    source->setCurrentIndex(typed->source);
  }
  recompute();
  remember(path);
  return {};
}

QString TunerWindow::openDesign(const QString& path) {
  if (std::string error = document_.openDesign(utf8(path)); !error.empty()) return fromUtf8(error);
  // showEntries sends no change signals from the controls it sets, so the recalculation has to be
  // asked for explicitly afterwards.
  showEntries(ft::entriesOf(document_.base()));
  recompute();
  remember(path);
  return {};
}

QString TunerWindow::saveDesign(const QString& path) {
  std::string refusal;
  // Looks for the first edit field whose text was refused and takes its tool tip as the reason. A
  // read-only field is passed over even if it still carries the mark. The document receives the
  // reason along with the path; with no refused field it receives an empty text.
  for (const tuner::EditField& f : tuner::kWindowEditFields) {
    const auto* field = static_cast<const QLineEdit*>(control(f.control));
    if (field->property("refused").toBool() && !field->isReadOnly()) {
      refusal = utf8(field->toolTip());
      break;
    }
  }
  if (std::string error = document_.saveDesign(utf8(path), refusal); !error.empty())
    return fromUtf8(error);
  remember(path);
  return {};
}

void TunerWindow::showEntries(const tuner::WindowEntries& e) {
  // Sets one control with its signals blocked for just that step. The casts below are unchecked,
  // so a name in the texts must belong to a line edit and one in the choices to a combo box.
  const auto set = [this](std::string_view name, const auto& apply) {
    QWidget* w = control(name);
    const QSignalBlocker quiet(w);
    apply(w);
  };
  for (const auto& [name, text] : e.texts)
    set(name, [&](QWidget* w) { static_cast<QLineEdit*>(w)->setText(fromUtf8(text)); });
  for (const auto& [name, index] : tuner::choiceSelections(e))
    set(name, [&](QWidget* w) { static_cast<QComboBox*>(w)->setCurrentIndex(index); });
  zaTopology_ = e.topology;
  set("ParallelPairsCheck", [&](QWidget* w) { static_cast<QCheckBox*>(w)->setChecked(e.pairs); });
}

QString TunerWindow::documentFolder() const {
  return QFileInfo(fromUtf8(document_.path())).path();
}

// The document drives the export through two callbacks: the first hands it the figure of a plot,
// the second writes a figure to a file. The figures are the views' own, returned by reference, so
// the pictures have the size and layout now on screen, and a view must not rebuild while its
// figure is in use.
QString TunerWindow::exportPlots(const QString& base) {
  return fromUtf8(document_.exportPlots(
      utf8(base),
      [this](tuner::TunerPlot which) -> const plot::Figure& {
        for (const ft::PlotControl& p : ft::kPlotControls)
          if (p.plot == which) return static_cast<PlotView*>(control(p.control))->figure();
        // The callback returns a reference and so has no empty answer to give. Each plot the
        // document asks for needs a row in kPlotControls.
        throw std::logic_error("a plot without a view");
      },
      [](const plot::Figure& figure, const std::string& path) {
        // An image needs whole pixels, so a figure 640.4 px wide is written 640 px wide.
        QImage image(int(std::lround(figure.width_px)), int(std::lround(figure.height_px)),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
          // The inner block ends the painter before the image is saved, so that all drawing is
          // finished and the image is no longer in use as a paint device.
          QPainter painter(&image);
          paintFigure(painter, figure);
        }
        if (image.save(fromUtf8(path), "PNG")) return std::string();
        return path + ": cannot be written";
      }));
}

QString TunerWindow::exportSweep(const QString& path) {
  return fromUtf8(document_.exportSweep(utf8(path)));
}

QString TunerWindow::exportReport(const QString& path) {
  return fromUtf8(document_.exportReport(utf8(path), utf8(windowTitle())));
}

QString TunerWindow::stepPart(tuner::TunerPart part, int steps) {
  if (std::string error = document_.stepPart(part, steps); !error.empty()) return fromUtf8(error);
  recompute();
  return {};
}

QStringList TunerWindow::recentFiles() const {
  return settings().value(kRecentKey).toStringList();
}

void TunerWindow::remember(const QString& path) {
  std::vector<std::string> list;
  for (const QString& p : recentFiles()) list.push_back(utf8(p));
  // Stored as an absolute path, so the entry still finds the file when the program is next started
  // from another folder.
  list = tuner::rememberFile(std::move(list), utf8(QFileInfo(path).absoluteFilePath()),
                             caseBlindPaths());
  QStringList stored;
  for (const std::string& p : list) stored << fromUtf8(p);
  settings().setValue(kRecentKey, stored);
  fillRecentMenu();
}

void TunerWindow::forget(const QString& path) {
  std::vector<std::string> list;
  for (const QString& p : recentFiles()) list.push_back(utf8(p));
  // The path comes from the stored list, where remember() has already made it absolute, so it is
  // passed on unchanged.
  list = tuner::forgetFile(std::move(list), utf8(path), caseBlindPaths());
  QStringList stored;
  for (const std::string& p : list) stored << fromUtf8(p);
  settings().setValue(kRecentKey, stored);
  fillRecentMenu();
}

void TunerWindow::fillRecentMenu() {
  // The menu is rebuilt from the stored list each time, so the numbers follow the list's current
  // order. Clearing it also deletes the old actions that the menu owns.
  recentMenu_->clear();
  const QStringList files = recentFiles();
  for (int i = 0; i < files.size(); ++i) {
    // In the label the number is filled in first and the file name last, so a %1 inside a name is
    // not taken for a place marker. Ampersands are doubled, so R&D.s1p shows its & and does not
    // turn the D into a shortcut.
    const QString path = files[i];
    // "&1 coil.s1p" with the folder in the tool tip and the status bar.
    QAction* a = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
        QFileInfo(path).fileName().replace(QChar('&'), QStringLiteral("&&"))));
    a->setToolTip(path);
    a->setStatusTip(path);
    connect(a, &QAction::triggered, this, [this, path] {
      // Opening a design replaces the window's entries, so unsaved changes are asked about first;
      // a measurement opens without the question. Saying no returns before forget(), so the file
      // keeps its place in the list.
      if (isDesignPath(path) && !mayDiscardChanges()) return;
      const QString error = openFile(path);
      if (error.isEmpty()) return;
      // Gone or broken: it is no use in the list any more.
      forget(path);
      report(ft::TextId::kMenuRecentFiles, error);
    });
  }
  recentMenu_->setEnabled(!files.isEmpty());
}

// An empty error shows nothing, so callers can pass in the result of an open, save or export
// without testing it.
void TunerWindow::report(ft::TextId title, const QString& error) {
  if (error.isEmpty()) return;
  QMessageBox::warning(this, titleOf(title, language_), error);
}

void TunerWindow::openMeasurementFromDialog() {
  const QString path = QFileDialog::getOpenFileName(
      this, titleOf(ft::TextId::kMenuOpenMeasurement, language_), documentFolder(),
      qtText(ft::TextId::kMeasurementFilesFilter, language_));
  // An empty path means that the dialog was cancelled, which is not an error and changes nothing.
  if (!path.isEmpty()) report(ft::TextId::kMenuOpenMeasurement, openMeasurement(path));
}

void TunerWindow::openTunedMeasurementFromDialog() {
  const QString path = QFileDialog::getOpenFileName(
      this, titleOf(ft::TextId::kMenuOpenTunedMeasurement, language_), documentFolder(),
      qtText(ft::TextId::kMeasurementFilesFilter, language_));
  if (!path.isEmpty()) report(ft::TextId::kMenuOpenTunedMeasurement, openTunedMeasurement(path));
}

// True means the caller may go on and replace or close the design: nothing was modified, the user
// chose to discard, or the save went through. Callers must ask before they change anything.
bool TunerWindow::mayDiscardChanges() {
  if (!document_.isModified()) return true;
  QMessageBox box(QMessageBox::Question, windowTitle(),
                  qtText(ft::TextId::kUnsavedChangesQuestion, language_), QMessageBox::NoButton,
                  this);
  box.setObjectName(QStringLiteral("UnsavedChangesBox"));
  QPushButton* save =
      box.addButton(qtText(ft::TextId::kSaveButton, language_), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(qtText(ft::TextId::kDiscardButton, language_), QMessageBox::DestructiveRole);
  QPushButton* cancel =
      box.addButton(qtText(ft::TextId::kCancelButton, language_), QMessageBox::RejectRole);
  // Enter saves and Escape cancels, so neither key alone throws work away.
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == discard) return true;
  if (box.clickedButton() != save) return false;
  // Saving reports its own errors and returns nothing, so the modified flag tells how it went. If
  // the user picks Save and then cancels the file dialog, the flag is still set and the answer is
  // false.
  saveDesignFromDialog();
  return !document_.isModified();  // still modified: the save was cancelled or refused
}

void TunerWindow::openDesignFromDialog() {
  // Asked before the file dialog, so a user who wants to keep the changes never has to pick a file
  // first.
  if (!mayDiscardChanges()) return;
  const QString path = QFileDialog::getOpenFileName(
      this, titleOf(ft::TextId::kMenuOpenDesign, language_), documentFolder(),
      qtText(ft::TextId::kDesignFilesFilter, language_));
  if (!path.isEmpty()) report(ft::TextId::kMenuOpenDesign, openDesign(path));
}

void TunerWindow::saveDesignFromDialog() {
  const QString path =
      QFileDialog::getSaveFileName(this, titleOf(ft::TextId::kMenuSaveDesign, language_),
                                   fromUtf8(ft::designSuggestion(document_.path())),
                                   qtText(ft::TextId::kDesignFilesFilter, language_));
  if (!path.isEmpty()) report(ft::TextId::kMenuSaveDesign, saveDesign(path));
}

void TunerWindow::exportFromDialog(ft::TextId command) {
  const ft::ExportSuggestion suggestion = ft::exportSuggestion(command, document_.path());
  const QString path =
      QFileDialog::getSaveFileName(this, titleOf(command, language_), fromUtf8(suggestion.path),
                                   qtText(suggestion.filter, language_));
  if (path.isEmpty()) return;
  // A command that is neither the sweep nor the report exports the plots, so a further kind of
  // export needs its own branch here. For the plots the chosen path serves as the base handed to
  // exportPlots.
  if (command == ft::TextId::kMenuExportSweep)
    report(command, exportSweep(path));
  else if (command == ft::TextId::kMenuExportReport)
    report(command, exportReport(path));
  else
    report(command, exportPlots(path));
}

void TunerWindow::openFileReporting(const QString& path) {
  // The same check as in the recent files menu, but a file that fails to open here is reported
  // without being taken off that list.
  if (isDesignPath(path) && !mayDiscardChanges()) return;
  report(isDesignPath(path) ? ft::TextId::kMenuOpenDesign : ft::TextId::kMenuOpenMeasurement,
         openFile(path));
}

void TunerWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open, which is how Cancel or an unfinished save stops the
  // program from closing.
  if (mayDiscardChanges())
    event->accept();
  else
    event->ignore();
}

void TunerWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Accepts a drag of exactly one local file; several files or a web address are not taken.
  // dropEvent applies the same test before it uses the first entry.
  if (urls.size() == 1 && urls.front().isLocalFile()) event->acceptProposedAction();
}

void TunerWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  openFileReporting(urls.front().toLocalFile());
}

}  // namespace antenna::qt
