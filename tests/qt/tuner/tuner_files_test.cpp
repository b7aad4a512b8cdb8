// The tuner window's files: a measurement generated from a known coil opens
// and its fit reads back that coil; bad files are refused with a sentence
// naming them and the window stays exactly as it was; a design saved and
// opened again gives every field back; the exports are files other programs
// read; a folder that cannot be written is reported; the arrow keys and the
// wheel step a part through its series. Dialogs are bypassed: the window's
// file functions take the paths.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <complex>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "logic/tuner/sweep_csv.h"
#include "qt/plot_painter.h"
#include "qt/tuner_window.h"
#include "rf/coil_model.h"

using antenna::qt::PlotView;
using antenna::qt::TunerWindow;
namespace tuner = antenna::tuner;

namespace {

// Every field, choice, check and read-out as the user sees it.
std::map<QString, QString> shown(const TunerWindow& w) {
  // Keyed by object name, so two snapshots can be compared with ==. Controls that share a name, or
  // have none, share one entry, and the last one read wins.
  std::map<QString, QString> all;
  for (QLineEdit* e : w.content()->findChildren<QLineEdit*>()) all[e->objectName()] = e->text();
  for (QPlainTextEdit* e : w.content()->findChildren<QPlainTextEdit*>())
    all[e->objectName()] = e->toPlainText();
  // A choice is kept as its index, so the snapshot does not depend on the language of the entries.
  for (QComboBox* c : w.content()->findChildren<QComboBox*>())
    all[c->objectName()] = QString::number(c->currentIndex());
  for (QCheckBox* c : w.content()->findChildren<QCheckBox*>())
    all[c->objectName()] = c->isChecked() ? "1" : "0";
  return all;
}

// A one-port Touchstone file of the coil's S11 against 50 Ω, as a VNA writes it.
QByteArray touchstoneOf(const antenna::rf::CoilModel& coil) {
  // The option line fixes what the rows below mean: frequency in MHz, S as real and imaginary
  // parts, 50 Ω reference. The 50.0 in the formula for S has to stay equal to that reference.
  QByteArray text = "! generated from a known coil\n# MHz S RI R 50\n";
  // 201 rows from 1 to 30 MHz in steps of 0.145 MHz. The 29.0 keeps the division in floating
  // point; in integers the steps would be cut to whole MHz.
  for (int i = 0; i <= 200; ++i) {
    const double f_MHz = 1 + 29.0 * i / 200;
    const std::complex<double> Z = antenna::rf::coilImpedance(coil, f_MHz * 1e6);
    const std::complex<double> S = (Z - 50.0) / (Z + 50.0);
    // 17 significant digits carry a double through text unchanged, so the fit sees the model's own
    // S. Ten are plenty for frequencies with three decimals.
    text += QByteArray::number(f_MHz, 'g', 10) + ' ' + QByteArray::number(S.real(), 'g', 17) + ' ' +
            QByteArray::number(S.imag(), 'g', 17) + '\n';
  }
  return text;
}

// Finds the symbol at the start of the text or after ", ", followed by one space and an unsigned
// number: in "C1 39 pF" the symbol "C1" gives 39, while "C" does not match. With no match the
// result is NaN, which fails each comparison made on it here, so a missing read-out cannot pass as
// a value.
double numberAfter(const QString& text, const QString& symbol) {
  const QRegularExpression re("(?:^|, )" + QRegularExpression::escape(symbol) +
                              " ([0-9.]+(?:e[-+]?[0-9]+)?)");
  const QRegularExpressionMatch m = re.match(text);
  return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

}  // namespace

// Each test function, and each row of a data-driven one, gets a new window from init(). The two
// temporary folders live as long as the test object, so files written by one test are still there
// for the next; write() replaces a file of the same name.
class TunerFilesTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before the first init(). QSettings::setPath does not affect QSettings objects that
  // already exist, so it has to come before any window is built.
  void initTestCase() {
    // The recent files go to a settings folder of the test's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
  }
  void init() {
    QVERIFY(dir_.isValid());
    // Cleared before the window is built, so recent files of an earlier test cannot reach it.
    // Several tests rely on the list starting empty.
    QSettings(QStringLiteral("antenna"), QStringLiteral("antenna_tuner")).clear();
    window_ = std::make_unique<TunerWindow>();
    // The tests look for English button texts such as "Cancel", so the language is set before
    // anything is checked.
    window_->setLanguage(antenna::forms::tuner::Language::kEnglish);
    window_->resize(1280, 800);
  }
  void cleanup() { window_.reset(); }

  // A round trip: a file made from 1 µH, 1 Ω and 5 pF has to be fitted back to those values. The
  // read-out gives them as 1000, 1 and 5, and the tolerances are 0.1 % for L and 1 % for R and C.
  void generatedMeasurementFitsItsCoil() {
    const QString path = write("coil.s1p", touchstoneOf({1e-6, 1.0, 5e-12}));
    // The window's file functions return an empty string on success and otherwise the sentence to
    // show, hence the comparison with QString().
    QCOMPARE(window_->openMeasurement(path), QString());
    QCOMPARE(choice("CoilSourceChoice")->currentIndex(), 2);
    QCOMPARE(text("MeasurementFileReadOut"), path);
    const QString fit = text("FitReadOut");
    QVERIFY2(std::abs(numberAfter(fit, "L") - 1000) < 1, qPrintable(fit));
    QVERIFY2(std::abs(numberAfter(fit, "R") - 1) < 1e-2, qPrintable(fit));
    QVERIFY2(std::abs(numberAfter(fit, "C") - 5) < 5e-2, qPrintable(fit));
    // The match is made for the measured coil: 1 µH needs far less C than 635 nH.
    QVERIFY(window_->inputs().measurement.has_value());
    // Reasons may stand beside a result but not in place of one: when there are any, the exact
    // parts must be filled in as well.
    QVERIFY(text("ReasonsReadOut").isEmpty() || !text("ExactPartsReadOut").isEmpty());
    // value(0) gives an empty string for an empty list, so a missing entry fails the comparison
    // instead of stopping the program. The list holds absolute paths.
    QCOMPARE(window_->recentFiles().value(0), QFileInfo(path).absoluteFilePath());
  }

  void droppedMeasurementOpens() {
    const QString path = write("dropped.s1p", touchstoneOf({1e-6, 1.0, 5e-12}));
    // The drag events keep only a pointer to this object, so it has to outlive both of them.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    // In a real drag a drop follows only an accepted enter event. Here both are sent by hand, so
    // the acceptance is checked separately.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &drop);
    QCOMPARE(text("MeasurementFileReadOut"), path);
  }

  void recentFilesMenuListsNewestFirstAndDropsABrokenOne() {
    const QString a = write("a.s1p", touchstoneOf({1e-6, 1.0, 5e-12}));
    const QString b = write("b.s1p", touchstoneOf({0.8e-6, 0.5, 3e-12}));
    QCOMPARE(window_->openMeasurement(a), QString());
    QCOMPARE(window_->openMeasurement(b), QString());
    // Opening a again moves it to the front instead of adding it twice: three openings, a, b, a,
    // leave the two entries a, b.
    QCOMPARE(window_->openMeasurement(a), QString());
    auto* menu = window_->findChild<QMenu*>("RecentFilesMenu");
    QVERIFY(menu && menu->isEnabled());
    QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), qsizetype(2));
    QCOMPARE(items[0]->text(), QString("&1 a.s1p"));
    QCOMPARE(items[1]->text(), QString("&2 b.s1p"));

    // b is broken since: choosing it says so, changes nothing and forgets it.
    write("b.s1p", "not a measurement\n");
    const auto before = shown(*window_);
    // Queued before the trigger, because trigger() does not return until the message box is
    // closed; the click has to come from inside the box's own event loop.
    answerWith("OK");
    items[1]->trigger();
    QVERIFY(shown(*window_) == before);
    QCOMPARE(window_->recentFiles(), QStringList{QFileInfo(a).absoluteFilePath()});
    // The menu is asked again, since items is a copy of the list from before the entry was
    // dropped.
    QCOMPARE(menu->actions().size(), qsizetype(1));
  }

  // An empty "said" means that only the file's name is looked for in the error. An empty "name"
  // means that no file is written, and the test asks for gone.s1p instead.
  void badFileIsRefusedAndChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("said");  // part of the reason
    QTest::newRow("garbage measurement") << "junk.s1p" << QByteArray("hello\nworld\n") << "";
    QTest::newRow("empty measurement") << "empty.s1p" << QByteArray() << "";
    // The length is given because the constructor would otherwise stop at the NUL: 1 , 2 NUL , 3
    // and the newline make 7 bytes.
    QTest::newRow("binary with NUL") << "nul.csv" << QByteArray("1,2\0,3\n", 7) << "";
    QTest::newRow("header without data")
        << "bare.s1p" << QByteArray("# MHz S RI R 50\n! nothing measured\n") << "";
    QTest::newRow("broken design") << "broken.json" << QByteArray("{\"format\": \"antenna_t") << "";
    QTest::newRow("design of another version")
        << "v99.json" << QByteArray("{\"format\": \"antenna_tuner design\", \"version\": 99}")
        << "99";
    QTest::newRow("design that is not ours") << "other.json" << QByteArray("[1, 2, 3]") << "";
    QTest::newRow("missing file") << "" << QByteArray() << "gone";
  }
  void badFileIsRefusedAndChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    // Start from a state of the user's own, not the defaults.
    edit("CoilInductanceEdit")->setText("700");
    choice("PartSeriesChoice")->setCurrentIndex(1);
    const auto before = shown(*window_);
    const auto inputs = window_->inputs();
    const QString path = name.isEmpty() ? dir_.filePath("gone.s1p") : write(name, content);
    const QString error = window_->openFile(path);
    QVERIFY2(error.contains(QFileInfo(path).fileName()), qPrintable(error));
    if (!said.isEmpty()) QVERIFY2(error.contains(said), qPrintable(error));
    QVERIFY(shown(*window_) == before);
    // The inputs are compared as well as the controls, so a change that no control shows is caught
    // too.
    QVERIFY(window_->inputs() == inputs);
    QVERIFY(window_->recentFiles().isEmpty());
  }

  void hugeFileIsRefusedUnread() {
    // Over the cap without writing the bytes: a sparse file.
    const QString path = dir_.filePath("huge.s1p");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 65 MiB, or 68,157,440 bytes. The size has to stay above the window's cap: if the cap is
    // raised past it, this test no longer reaches the refusal by size.
    QVERIFY(f.resize(qint64(65) << 20));
    f.close();
    const auto before = shown(*window_);
    const QString error = window_->openMeasurement(path);
    QVERIFY2(error.contains("huge.s1p"), qPrintable(error));
    QVERIFY(shown(*window_) == before);
  }

  // The saved design depends on the measurement file it was made with. Once that file is gone the
  // design is refused, and the error names the missing coil.s1p, which is what the user has to
  // bring back.
  void designWithMissingMeasurementIsRefused() {
    const QString coil = write("coil.s1p", touchstoneOf({1e-6, 1.0, 5e-12}));
    QCOMPARE(window_->openMeasurement(coil), QString());
    const QString design = dir_.filePath("with-coil.json");
    QCOMPARE(window_->saveDesign(design), QString());
    QVERIFY(QFile::remove(coil));
    // Set after the save, so a design applied only in part could overwrite it and would show in
    // the comparison below.
    edit("QualityEdit")->setText("20");
    const auto before = shown(*window_);
    const QString error = window_->openDesign(design);
    QVERIFY2(error.contains("coil.s1p"), qPrintable(error));
    QVERIFY(shown(*window_) == before);
  }

  void saveThenOpenGivesEveryFieldBack() {
    // Every field and choice away from the start.
    const std::pair<const char*, const char*> texts[] = {
        {"OutlineSideAEdit", "70"},       {"OutlineSideBEdit", "40"},
        {"CoilTurnsEdit", "3"},           {"TraceWidthEdit", "0.8"},
        {"TraceSpacingEdit", "0.6"},      {"CopperThicknessEdit", "0.07"},
        {"CoilInductanceEdit", "820"},    {"CoilResistanceEdit", "0.5"},
        {"CoilCapacitanceEdit", "3"},     {"QualityEdit", "25"},
        {"TargetImpedanceEdit", "600"},   {"FilterInductanceEdit", "0.56"},
        {"FilterCapacitanceEdit", "220"}, {"ToleranceEdit", "2"},
    };
    choice("TopologyChoice")->setCurrentIndex(2);
    for (const auto& [name, value] : texts) edit(name)->setText(value);
    choice("PartSeriesChoice")->setCurrentIndex(3);
    static_cast<QCheckBox*>(window_->control("ParallelPairsCheck"))->setChecked(false);
    const auto saved = shown(*window_);
    const tuner::TunerInputs inputs = window_->inputs();
    const QString path = dir_.filePath("设计 1.json");  // a name beyond ASCII
    QCOMPARE(window_->saveDesign(path), QString());

    // A second window reads the file, so the values compared below cannot simply be left over in
    // the window that saved them.
    TunerWindow other;
    other.setLanguage(antenna::forms::tuner::Language::kEnglish);
    QCOMPARE(other.openDesign(path), QString());
    QVERIFY(other.inputs() == inputs);
    const auto opened = shown(other);
    // Goes through the saved snapshot, so a failure names the control with its old and new value.
    // at() throws if the second window lacks a control of that name.
    for (const auto& [name, value] : saved)
      QVERIFY2(opened.at(name) == value, qPrintable(name + ": " + value + " / " + opened.at(name)));
    QCOMPARE(window_->recentFiles().value(0), QFileInfo(path).absoluteFilePath());
  }

  // The error has to hold the field's own tool tip, so the message and the field give the same
  // reason. Nothing may be left on disk, and the file may not enter the recent list.
  void designWithARefusedFieldIsNotSaved() {
    edit("CoilResistanceEdit")->setText("abc");
    const QString path = dir_.filePath("refused.json");
    const QString error = window_->saveDesign(path);
    QVERIFY2(
        error.contains("refused.json") && error.contains(edit("CoilResistanceEdit")->toolTip()),
        qPrintable(error));
    QVERIFY(!QFile::exists(path));
    QVERIFY(window_->recentFiles().isEmpty());
  }

  void unsavedChangesAreAskedAbout() {
    const QString design = dir_.filePath("asked.json");
    QCOMPARE(window_->saveDesign(design), QString());
    QVERIFY(!window_->isModified());
    edit("CoilInductanceEdit")->setText("900");
    QVERIFY(window_->isModified());
    window_->show();

    // Cancel: the changed design stays, the window stays open.
    answerWith("Cancel");
    // Unlike openDesign(), this call asks about unsaved changes first. Each call that asks needs
    // its own answerWith() just before it, since one queued click answers one question.
    window_->openFileReporting(design);
    QCOMPARE(edit("CoilInductanceEdit")->text(), QString("900"));
    answerWith("Cancel");
    // close() returns false when the window refuses to close, which is how Cancel shows here.
    QVERIFY(!window_->close());
    QVERIFY(window_->isVisible());

    // Don't Save: the saved design replaces the changes.
    answerWith("Don't Save");
    window_->openFileReporting(design);
    QVERIFY(edit("CoilInductanceEdit")->text() != QString("900"));
    QVERIFY(!window_->isModified());
    // No answer is queued, as the reopened design has no changes; a question here would leave the
    // test waiting in the dialog.
    QVERIFY(window_->close());  // nothing to ask about now
  }

  void exportsAreReadableFiles() {
    // The name holds characters that are special in HTML, for the check of the report at the end.
    const QString design = dir_.filePath("bench <3> & co.json");
    QCOMPARE(window_->saveDesign(design), QString());
    const QString base = dir_.filePath("out");
    QCOMPARE(window_->exportPlots(base), QString());
    for (const char* plot : {"SmithPlot", "ImpedancePlot", "ReturnLossPlot", "CurrentPlot"}) {
      // Wrapped in string_view so that the characters are compared; == on two const char* would
      // compare addresses.
      const QString tag =
          QString::fromLatin1(plot == std::string_view("SmithPlot")        ? "smith"
                              : plot == std::string_view("ImpedancePlot")  ? "impedance"
                              : plot == std::string_view("ReturnLossPlot") ? "return-loss"
                                                                           : "current");
      QFile svg(base + "-" + tag + ".svg");
      QVERIFY(svg.open(QIODevice::ReadOnly));
      QXmlStreamReader xml(&svg);
      bool root = false;
      // readNext() has to stand first in the condition: it moves the reader on, and after root is
      // set the && would otherwise skip it and the loop would never end. Reading to the end also
      // lets hasError() cover the whole file.
      while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && !root)
          root = xml.name() == QStringLiteral("svg");
      QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
      QVERIFY(root);
      const QImage png(base + "-" + tag + ".png");
      const antenna::plot::Figure& f = static_cast<PlotView*>(window_->control(plot))->figure();
      QCOMPARE(png.size(), QSize(int(std::lround(f.width_px)), int(std::lround(f.height_px))));
      // Drawn, not blank: more than the background colour.
      QVERIFY(png.pixel(png.width() / 2, png.height() / 2) != 0 || png.pixel(0, 0) != 0);
    }

    const QString csv = dir_.filePath("sweep.csv");
    QCOMPARE(window_->exportSweep(csv), QString());
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    const auto& points = window_->results().sweep.points;
    // One header line and one row per point; SkipEmptyParts drops the empty piece after a final
    // newline.
    QCOMPARE(lines.size(), qsizetype(points.size() + 1));
    QCOMPARE(lines.front(), QString::fromLatin1(tuner::kSweepCsvHeader));
    // The carrier's row reads back to the sweep's own numbers.
    const QStringList middle = lines.at(qsizetype(points.size() / 2 + 1)).split(',');
    // The file gives MHz and the sweep Hz. QCOMPARE on doubles allows only a tiny relative
    // difference, so the column must keep nearly full precision.
    QCOMPARE(middle.at(0).toDouble(), points[points.size() / 2].f_Hz / 1e6);

    const QString html = dir_.filePath("report.html");
    QCOMPARE(window_->exportReport(html), QString());
    QFile report(html);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(report.readAll());
    QVERIFY(page.contains("bench &lt;3&gt; &amp; co.json"));
    QVERIFY(!page.contains("bench <3>"));
  }

  void unwritablePlaceIsReported_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("no such folder") << "no/such/folder";
    QTest::newRow("read-only folder") << "read-only";
    // Refused even to root, who writes into read-only folders.
    QTest::newRow("kernel's folder") << "/proc/self";
  }
  void unwritablePlaceIsReported() {
    QFETCH(QString, folder);
    const QString where = QDir::isAbsolutePath(folder) ? folder : dir_.filePath(folder);
    if (folder == "read-only") {
      QVERIFY(QDir(dir_.path()).mkdir(folder));
      // Listing and entering stay allowed and only writing is taken away, so the commands fail on
      // creating the file and not on finding the folder.
      QVERIFY(QFile::setPermissions(where, QFile::ReadOwner | QFile::ExeOwner));
      // Permissions do not stop every user, so a real attempt decides whether this row can be
      // tested at all.
      QFile probe(where + "/probe");
      if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        QSKIP("this user writes into read-only folders (root)");
      }
    }
    // Pointers to member functions let one loop put the same check to all four commands.
    // exportPlots takes a base name, to which it adds the plot's tag and the extension.
    const std::pair<const char*, QString (TunerWindow::*)(const QString&)> commands[] = {
        {"design.json", &TunerWindow::saveDesign},
        {"sweep.csv", &TunerWindow::exportSweep},
        {"report.html", &TunerWindow::exportReport},
        {"plots", &TunerWindow::exportPlots},
    };
    for (const auto& [name, command] : commands) {
      const QString error = ((*window_).*command)(where + "/" + name);
      QVERIFY2(error.contains(folder), qPrintable(QString(name) + ": " + error));
    }
    QVERIFY(window_->recentFiles().isEmpty());
  }

  void steppingC1MovesToTheNextSeriesValue() {
    // Typical road, E24 singles: C1 39 pF; up 43, down 36.
    static_cast<QCheckBox*>(window_->control("ParallelPairsCheck"))->setChecked(false);
    QCOMPARE(c1(), 39.0);
    QCOMPARE(window_->stepPart(tuner::TunerPart::kC1, 1), QString());
    QCOMPARE(c1(), 43.0);

    // The keys on the read-out step the part the text cursor stands in.
    auto* parts = edit("StandardPartsReadOut");
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    parts->setFocus();
    // One past the start of "C1 " puts the text cursor between the C and the 1, inside the part to
    // be stepped.
    parts->setCursorPosition(int(parts->text().indexOf("C1 ")) + 1);
    QTest::keyClick(parts, Qt::Key_Down);
    QCOMPARE(c1(), 39.0);
    // The first step has changed the read-out's text, so this one reaches C1 only if the cursor
    // still stands in that part.
    QTest::keyClick(parts, Qt::Key_Down);
    QCOMPARE(c1(), 36.0);
    const QString rext = text("ExactPartsReadOut");

    // The wheel over C1: one notch up.
    parts->setCursorPosition(0);
    const qsizetype c1At = parts->text().indexOf("C1 ");
    // The width of the text up to and including the C of "C1", plus 4 px for the field's margin.
    // That is an estimate, so the next check allows two characters either way.
    const QPoint over(parts->fontMetrics().horizontalAdvance(parts->text().left(c1At + 1)) + 4,
                      parts->height() / 2);
    QVERIFY(std::abs(parts->cursorPositionAt(over) - c1At) <= 2);
    // An angle delta of 120 is one notch of a common wheel, and positive means away from the user:
    // C1 goes from 36 back up to 39.
    QWheelEvent wheel(over, parts->mapToGlobal(over), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(parts, &wheel);
    QCOMPARE(c1(), 39.0);
    // The others stay where they were.
    QCOMPARE(text("ExactPartsReadOut"), rext);
  }

 private:
  // Clicks the button of that text in the question the window is about to ask.
  static void answerWith(const QString& button) {
    // A zero timer fires at the next turn of an event loop, which is the one the dialog starts. So
    // this is called before the action that opens the dialog, never after it.
    QTimer::singleShot(0, [button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      for (QAbstractButton* b : box->buttons())
        if (b->text() == button) return b->click();
      QFAIL(qPrintable("no button " + button));
    });
  }
  // Creates the file or replaces its content, and returns its full path, or an empty string when
  // it cannot be opened. The file is closed on return, so the window reads it complete.
  QString write(const QString& name, const QByteArray& content) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(content);
    return path;
  }
  // The cast is not checked: the name has to belong to a line edit, as with choice() and a combo
  // box.
  QLineEdit* edit(std::string_view name) const {
    return static_cast<QLineEdit*>(window_->control(name));
  }
  QComboBox* choice(std::string_view name) const {
    return static_cast<QComboBox*>(window_->control(name));
  }
  // Serves both kinds of read-out: a line edit is tried first, and anything else is taken to be a
  // plain text edit.
  QString text(std::string_view name) const {
    QWidget* w = window_->control(name);
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    return static_cast<QPlainTextEdit*>(w)->toPlainText();
  }
  double c1() const { return numberAfter(text("StandardPartsReadOut"), "C1"); }

  QTemporaryDir dir_;
  QTemporaryDir settings_;
  // Declared after the folders, so it would be destroyed before they are removed; cleanup()
  // normally empties it earlier.
  std::unique_ptr<TunerWindow> window_;
};

QTEST_MAIN(TunerFilesTest)
#include "tuner_files_test.moc"
