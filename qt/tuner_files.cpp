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
#include <string>
#include <string_view>

#include "forms/tuner/texts.h"
#include "logic/tuner/design_file.h"
#include "logic/tuner/field_parse.h"
#include "logic/tuner/html_report.h"
#include "logic/tuner/measurement_load.h"
#include "logic/tuner/part_step.h"
#include "logic/tuner/recent_files.h"
#include "logic/tuner/sweep_csv.h"
#include "logic/tuner/window_fields.h"
#include "plot/svg_writer.h"
#include "qt/plot_painter.h"
#include "qt/tuner_window.h"
#include "rf/protocol_limits.h"
#include "rf/text_file.h"

namespace antenna::qt {

namespace ft = forms::tuner;
using tuner::TunerField;

namespace {

constexpr char kRecentKey[] = "recentFiles";

// Not the application's name: that is the title, in the user's language, and
// the list should not change with it.
QSettings settings() {
  return QSettings(QStringLiteral("antenna"), QStringLiteral("antenna_tuner"));
}

QString qtText(ft::TextId id, ft::Language language) {
  const std::string_view t = ft::text(id, language);
  return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

// A menu command's text as a message box title: without its "…".
QString titleOf(ft::TextId id, ft::Language language) {
  QString t = qtText(id, language);
  t.remove(QChar(0x2026));
  return t.trimmed();
}

std::string utf8(const QString& s) {
  return s.toUtf8().toStdString();
}

QString fromUtf8(const std::string& s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

bool caseBlindPaths() {
#ifdef Q_OS_WIN
  return true;
#else
  return false;
#endif
}

bool isDesignPath(const QString& path) {
  return QFileInfo(path).suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString TunerWindow::openFile(const QString& path) {
  return isDesignPath(path) ? openDesign(path) : openMeasurement(path);
}

QString TunerWindow::openMeasurement(const QString& path) {
  tuner::MeasurementLoad load = tuner::loadMeasurement(utf8(path), tuner::MeasurementKind::kCoil);
  if (!load.measurement) return fromUtf8(load.error);
  base_.measurement = std::move(load.measurement);
  // A new coil: the parts stepped for the old one no longer apply.
  base_.fitted_SI = {};
  auto* source = static_cast<QComboBox*>(control("CoilSourceChoice"));
  {
    const QSignalBlocker quiet(source);
    source->setCurrentIndex(2);  // the measurement's fit
  }
  documentPath_ = path;
  modified_ = true;  // the design now takes another coil
  recompute();
  remember(path);
  return {};
}

QString TunerWindow::openDesign(const QString& path) {
  tuner::DesignLoad load = tuner::loadDesign(utf8(path));
  if (!load.inputs) return fromUtf8(load.error);
  base_ = *load.inputs;
  showInputs(base_);
  documentPath_ = path;
  modified_ = false;
  recompute();
  remember(path);
  return {};
}

QString TunerWindow::saveDesign(const QString& path) {
  // A refused field computes with its last good value; saving that would
  // quietly put a number in the file the user did not type.
  for (const tuner::EditField& f : tuner::kWindowEditFields) {
    const QWidget* field = control(f.control);
    if (field->property("refused").toBool() && !static_cast<const QLineEdit*>(field)->isReadOnly())
      return QFileInfo(path).fileName() + QStringLiteral(": not saved: ") + field->toolTip();
  }
  if (auto error = tuner::saveDesign(*inputs_, utf8(path))) return fromUtf8(*error);
  documentPath_ = path;
  modified_ = false;
  remember(path);
  return {};
}

void TunerWindow::showInputs(const tuner::TunerInputs& in) {
  const auto set = [this](std::string_view name, const auto& apply) {
    QWidget* w = control(name);
    const QSignalBlocker quiet(w);
    apply(w);
  };
  // Side a and the diameter both show the outline's first size: only the
  // one the shape uses gets it, the other keeps what the user left there.
  const bool circle = in.geometry.outline == rf::CoilOutline::Circular;
  for (const tuner::EditField& f : tuner::kWindowEditFields) {
    const std::string_view name = f.control;
    if ((name == "OutlineDiameterEdit" && !circle) || (name == "OutlineSideAEdit" && circle))
      continue;
    set(f.control, [&](QWidget* w) {
      static_cast<QLineEdit*>(w)->setText(fromUtf8(tuner::fieldText(in, f.field)));
    });
  }
  const auto choose = [&](const char* name, int index) {
    set(name, [&](QWidget* w) { static_cast<QComboBox*>(w)->setCurrentIndex(index); });
  };
  choose("CoilSourceChoice", static_cast<int>(in.coil_source));
  choose("CoilShapeChoice", circle ? 1 : 0);
  choose("TopologyChoice", static_cast<int>(in.topology));
  zaTopology_ = static_cast<int>(in.topology);
  int preset = 2;  // typed Q
  const std::vector<rf::ProtocolLimit> pages = rf::referencePageLimits();
  for (std::size_t i = 0; i < pages.size() && i < 2; ++i)
    if (pages[i].name == in.Q_preset) preset = static_cast<int>(i);
  choose("PresetChoice", preset);
  constexpr rf::ESeries kSeries[] = {rf::ESeries::E6,  rf::ESeries::E12, rf::ESeries::E24,
                                     rf::ESeries::E48, rf::ESeries::E96, rf::ESeries::E192};
  for (int i = 0; i < 6; ++i)
    if (kSeries[i] == in.series) choose("PartSeriesChoice", i);
  set("ParallelPairsCheck", [&](QWidget* w) {
    static_cast<QCheckBox*>(w)->setChecked(in.parts_use == tuner::PartsUse::kPairs);
  });
}

QString TunerWindow::exportPlots(const QString& base) {
  struct Shown {
    tuner::TunerPlot which;
    const char* name;
    ft::TextId title;
  };
  const Shown plots[] = {
      {tuner::TunerPlot::kSmith, "SmithPlot", ft::TextId::kSmithPlotTitle},
      {tuner::TunerPlot::kImpedance, "ImpedancePlot", ft::TextId::kImpedancePlotTitle},
      {tuner::TunerPlot::kReturnLoss, "ReturnLossPlot", ft::TextId::kReturnLossPlotTitle},
      {tuner::TunerPlot::kCurrent, "CurrentPlot", ft::TextId::kCurrentPlotTitle}};
  for (const auto& [which, name, title] : plots) {
    const plot::Figure& figure = static_cast<PlotView*>(control(name))->figure();
    // A plot showing why it cannot be drawn has no figure worth a file.
    if (figure.items.empty())
      return qtText(title, language_) + QStringLiteral(": nothing drawn to export");
    const std::string tag(tuner::plotFileTag(which));
    const std::string svgPath = tuner::exportFileName(utf8(base), tag, "svg");
    if (auto error = rf::writeTextFile(rf::pathFromUtf8(svgPath), plot::toSvg(figure)))
      return fromUtf8(*error);
    QImage image(int(std::lround(figure.width_px)), int(std::lround(figure.height_px)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      paintFigure(painter, figure);
    }
    const QString pngPath = fromUtf8(tuner::exportFileName(utf8(base), tag, "png"));
    if (!image.save(pngPath, "PNG")) return pngPath + QStringLiteral(": cannot be written");
  }
  return {};
}

QString TunerWindow::exportSweep(const QString& path) {
  if (results_->sweep.points.empty()) return path + QStringLiteral(": there is no sweep to export");
  if (auto error =
          rf::writeTextFile(rf::pathFromUtf8(utf8(path)), tuner::sweepCsv(results_->sweep)))
    return fromUtf8(*error);
  return {};
}

QString TunerWindow::exportReport(const QString& path) {
  // Named after what the colleague will recognise: the design or measurement.
  const QString title =
      documentPath_.isEmpty() ? windowTitle() : QFileInfo(documentPath_).fileName();
  if (auto error = rf::writeTextFile(rf::pathFromUtf8(utf8(path)),
                                     tuner::htmlReport(*inputs_, *results_, utf8(title))))
    return fromUtf8(*error);
  return {};
}

QString TunerWindow::stepPart(tuner::TunerPart part, int steps) {
  const tuner::StepResult step = tuner::stepPart(*inputs_, part, steps);
  if (!step.message.empty()) return fromUtf8(step.message);
  base_.fitted_SI = step.inputs.fitted_SI;
  modified_ = true;
  recompute();
  return {};
}

std::optional<tuner::TunerPart> TunerWindow::partAt(int at) const {
  // The read-out lists "Rext ..., C1 ..., C2 ..."; the item around `at` names its part.
  const QString text = static_cast<QLineEdit*>(control("StandardPartsReadOut"))->text();
  if (text.isEmpty()) return std::nullopt;
  const int start = at <= 0 ? 0 : [&] {
    const qsizetype comma =
        text.lastIndexOf(QStringLiteral(", "), std::min(at, int(text.size())) - 1);
    return comma < 0 ? 0 : int(comma) + 2;
  }();
  for (tuner::TunerPart part : tuner::kAllTunerParts) {
    const QString name = QString::fromLatin1(tuner::partName(part)) + QChar(' ');
    if (text.mid(start, name.size()) == name) return part;
  }
  return std::nullopt;
}

QStringList TunerWindow::recentFiles() const {
  return settings().value(kRecentKey).toStringList();
}

void TunerWindow::remember(const QString& path) {
  std::vector<std::string> list;
  for (const QString& p : recentFiles()) list.push_back(utf8(p));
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
  list = tuner::forgetFile(std::move(list), utf8(path), caseBlindPaths());
  QStringList stored;
  for (const std::string& p : list) stored << fromUtf8(p);
  settings().setValue(kRecentKey, stored);
  fillRecentMenu();
}

void TunerWindow::fillRecentMenu() {
  recentMenu_->clear();
  const QStringList files = recentFiles();
  for (int i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    // "&1 coil.s1p" with the folder in the tool tip and the status bar.
    QAction* a = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
        QFileInfo(path).fileName().replace(QChar('&'), QStringLiteral("&&"))));
    a->setToolTip(path);
    a->setStatusTip(path);
    connect(a, &QAction::triggered, this, [this, path] {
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

void TunerWindow::report(ft::TextId title, const QString& error) {
  if (error.isEmpty()) return;
  QMessageBox::warning(this, titleOf(title, language_), error);
}

void TunerWindow::openMeasurementFromDialog() {
  const QString path = QFileDialog::getOpenFileName(
      this, titleOf(ft::TextId::kMenuOpenMeasurement, language_), QFileInfo(documentPath_).path(),
      qtText(ft::TextId::kMeasurementFilesFilter, language_));
  if (!path.isEmpty()) report(ft::TextId::kMenuOpenMeasurement, openMeasurement(path));
}

bool TunerWindow::mayDiscardChanges() {
  if (!modified_) return true;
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
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == discard) return true;
  if (box.clickedButton() != save) return false;
  saveDesignFromDialog();
  return !modified_;  // still modified: the save was cancelled or refused
}

void TunerWindow::openDesignFromDialog() {
  if (!mayDiscardChanges()) return;
  const QString path = QFileDialog::getOpenFileName(
      this, titleOf(ft::TextId::kMenuOpenDesign, language_), QFileInfo(documentPath_).path(),
      qtText(ft::TextId::kDesignFilesFilter, language_));
  if (!path.isEmpty()) report(ft::TextId::kMenuOpenDesign, openDesign(path));
}

void TunerWindow::saveDesignFromDialog() {
  const QString suggested = isDesignPath(documentPath_)
                                ? documentPath_
                                : fromUtf8(tuner::exportFileName(utf8(documentPath_), "", "json"));
  const QString path =
      QFileDialog::getSaveFileName(this, titleOf(ft::TextId::kMenuSaveDesign, language_), suggested,
                                   qtText(ft::TextId::kDesignFilesFilter, language_));
  if (!path.isEmpty()) report(ft::TextId::kMenuSaveDesign, saveDesign(path));
}

void TunerWindow::exportFromDialog(ft::TextId command) {
  const std::string base = utf8(documentPath_);
  ft::TextId filter = ft::TextId::kPlotFilesFilter;
  std::string suggested = tuner::exportFileName(base, "", "svg");
  if (command == ft::TextId::kMenuExportSweep) {
    filter = ft::TextId::kSweepFilesFilter;
    suggested = tuner::exportFileName(base, "sweep", "csv");
  } else if (command == ft::TextId::kMenuExportReport) {
    filter = ft::TextId::kReportFilesFilter;
    suggested = tuner::exportFileName(base, "report", "html");
  }
  const QString path = QFileDialog::getSaveFileName(this, titleOf(command, language_),
                                                    fromUtf8(suggested), qtText(filter, language_));
  if (path.isEmpty()) return;
  if (command == ft::TextId::kMenuExportSweep)
    report(command, exportSweep(path));
  else if (command == ft::TextId::kMenuExportReport)
    report(command, exportReport(path));
  else
    report(command, exportPlots(path));
}

void TunerWindow::openFileReporting(const QString& path) {
  if (isDesignPath(path) && !mayDiscardChanges()) return;
  report(isDesignPath(path) ? ft::TextId::kMenuOpenDesign : ft::TextId::kMenuOpenMeasurement,
         openFile(path));
}

void TunerWindow::closeEvent(QCloseEvent* event) {
  if (mayDiscardChanges())
    event->accept();
  else
    event->ignore();
}

void TunerWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls.front().isLocalFile()) event->acceptProposedAction();
}

void TunerWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  openFileReporting(urls.front().toLocalFile());
}

}  // namespace antenna::qt
