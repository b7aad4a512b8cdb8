// The tuner window wired to the model: it opens on the typical road matched,
// a refused field is marked without stopping the rest, the part series
// decides the standard parts, and every plot draws the computed sweep.
// Numbers are the published ones (docs/tuning-engine.md, rf/exact_match.h,
// rf/standard_value_choice.h), read back from the read-outs' text.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtTest>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "forms/tuner/texts.h"
#include "qt/plot_painter.h"
#include "qt/tuner_window.h"

namespace ft = antenna::forms::tuner;
using antenna::qt::PlotView;
using antenna::qt::TunerWindow;

namespace {

// The numbers after "<part> " up to the next part's name in a read-out
// ("Rext 1.3 ‖ 27 Ω, C1 33 ‖ 5.6 pF, ..." -> part "C1" gives {33, 5.6}).
std::vector<double> partNumbers(const QString& readout, const QString& part) {
  const QRegularExpression segment("(?:^|, )" + QRegularExpression::escape(part) +
                                   " ([^,]*)(?:,|$)");
  const QRegularExpressionMatch m = segment.match(readout);
  std::vector<double> values;
  if (!m.hasMatch()) return values;
  // Signs are written as U+2212 for minus.
  QString text = m.captured(1);
  text.replace(QChar(0x2212), '-');
  const QRegularExpression number("[-+]?[0-9]+(?:\\.[0-9]+)?(?:e[-+]?[0-9]+)?");
  for (auto it = number.globalMatch(text); it.hasNext();)
    values.push_back(it.next().captured(0).toDouble());
  return values;
}

double sum(const std::vector<double>& values) {
  double s = 0;
  for (double v : values) s += v;
  return s;
}

// Whether v is a decade multiple of one of the series' values (E6: 1.0, 1.5,
// 2.2, 3.3, 4.7, 6.8), to the read-out's four digits.
bool inSeries(double v, const std::vector<double>& series) {
  if (!(v > 0)) return false;
  const double mantissa = v / std::pow(10.0, std::floor(std::log10(v)));
  for (double s : series)
    if (std::abs(mantissa - s) < 1e-3 || std::abs(mantissa - 10 * s) < 1e-3) return true;
  return false;
}

}  // namespace

class TunerWiringTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    window_ = std::make_unique<TunerWindow>();
    window_->setLanguage(ft::Language::kEnglish);
    window_->resize(1200, 800);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  // The window opens on the model's defaults, the typical road: typed coil
  // 635.61 nH / 0.31 Ω, single-ended 50 Ω, Q 35, E24 pairs, and shows its
  // exact match Rext 1.2373 Ω, C1 38.623 pF, C2 178.954 pF; the E24 pairs
  // 1.3 ‖ 27 Ω and 33 + 5.6 pF (-0.060 %) put it inside the window.
  void opensOnTheTypicalRoadMatched() {
    QCOMPARE(edit("CoilInductanceEdit")->text(), QStringLiteral("635.61"));
    QCOMPARE(edit("CoilResistanceEdit")->text(), QStringLiteral("0.31"));
    QCOMPARE(edit("TargetImpedanceEdit")->text(), QStringLiteral("50"));
    QCOMPARE(edit("QualityEdit")->text(), QStringLiteral("35"));

    const QString exact = text("ExactPartsReadOut");
    const auto rext = partNumbers(exact, "Rext"), c1 = partNumbers(exact, "C1"),
               c2 = partNumbers(exact, "C2");
    QCOMPARE(rext.size(), std::size_t{1});
    QCOMPARE(c1.size(), std::size_t{1});
    QCOMPARE(c2.size(), std::size_t{1});
    QVERIFY2(std::abs(rext[0] - 1.2373) < 1e-4, qPrintable(exact));
    QVERIFY2(std::abs(c1[0] - 38.623) < 2e-3, qPrintable(exact));
    QVERIFY2(std::abs(c2[0] - 178.954) < 0.01, qPrintable(exact));

    const QString standard = text("StandardPartsReadOut");
    QVERIFY2(std::abs(sum(partNumbers(standard, "C1")) - 38.6) < 1e-9, qPrintable(standard));
    const auto c1Error = partNumbers(text("PartErrorReadOut"), "C1");
    QCOMPARE(c1Error.size(), std::size_t{1});
    QVERIFY2(std::abs(c1Error[0] - -0.060) < 1e-3, qPrintable(text("PartErrorReadOut")));

    // Fitted parts this close keep the resonance at the carrier and Zin near Za.
    QVERIFY2(std::abs(text("ResonanceReadOut").section(' ', 0, 0).toDouble() - 13.56) < 0.05,
             qPrintable(text("ResonanceReadOut")));
    QVERIFY2(std::abs(text("ResultQualityReadOut").toDouble() - 35) < 1,
             qPrintable(text("ResultQualityReadOut")));
    QVERIFY2(text("TuningWindowReadOut").startsWith("inside"),
             qPrintable(text("TuningWindowReadOut")));
    QVERIFY(!text("ProtocolReadOut").isEmpty());
    QVERIFY(!text("YieldReadOut").isEmpty());
    QVERIFY2(text("ReasonsReadOut").isEmpty(), qPrintable(text("ReasonsReadOut")));
  }

  // Garbage in any field marks that field with the model's sentence, lists
  // it under Reasons and leaves the match of the other fields standing;
  // putting the start text back clears the mark.
  void refusedTextMarksOnlyItsField_data() {
    QTest::addColumn<QString>("control");
    for (const char* name :
         {"OutlineSideAEdit", "OutlineSideBEdit", "OutlineDiameterEdit", "CoilTurnsEdit",
          "TraceWidthEdit", "TraceSpacingEdit", "CopperThicknessEdit", "CoilInductanceEdit",
          "CoilResistanceEdit", "CoilCapacitanceEdit", "QualityEdit", "TargetImpedanceEdit",
          "FilterInductanceEdit", "FilterCapacitanceEdit", "ToleranceEdit"})
      QTest::newRow(name) << QString::fromLatin1(name);
  }
  void refusedTextMarksOnlyItsField() {
    QFETCH(QString, control);
    QLineEdit* field = edit(control.toStdString());
    const QString start = field->text();
    const QString exact = text("ExactPartsReadOut");
    QVERIFY(!exact.isEmpty());
    // A tolerance may stand empty (the series' grade); no other field may.
    QStringList garbage{"abc",        "1e999",  "nan",  "-1",
                        "12 parsecs", "\u00BD", "1..2", QString(400, '9')};
    if (control != "ToleranceEdit")
      garbage << ""
              << "   ";
    for (const QString& bad : garbage) {
      field->setText(bad);
      QVERIFY2(field->property("refused").toBool(), qPrintable(control + " took: " + bad));
      QVERIFY(!field->toolTip().isEmpty());
      QVERIFY2(text("ReasonsReadOut").contains(field->toolTip()),
               qPrintable(text("ReasonsReadOut")));
      QCOMPARE(text("ExactPartsReadOut"), exact);
      for (const char* other : {"CoilInductanceEdit", "TargetImpedanceEdit", "TraceWidthEdit"})
        if (control != other) QVERIFY(!edit(other)->property("refused").toBool());
    }
    field->setText(start);
    QVERIFY(!field->property("refused").toBool());
    QVERIFY(field->toolTip().isEmpty());
    QCOMPARE(text("ExactPartsReadOut"), exact);
    QVERIFY(text("ReasonsReadOut").isEmpty());
  }

  // The standard parts come from the chosen series: on E6 every value shown
  // is an E6 value; without parallel pairs each part is one value.
  void partSeriesDecidesTheStandardParts() {
    const QString e24 = text("StandardPartsReadOut");
    choice("PartSeriesChoice")->setCurrentText("E6");
    const QString e6 = text("StandardPartsReadOut");
    QVERIFY(e6 != e24);
    const std::vector<double> kE6{1.0, 1.5, 2.2, 3.3, 4.7, 6.8};
    for (const char* part : {"Rext", "C1", "C2"}) {
      const auto values = partNumbers(e6, part);
      QVERIFY2(!values.empty() && values.size() <= 2, qPrintable(e6));
      for (double v : values) QVERIFY2(inSeries(v, kE6), qPrintable(e6));
    }
    static_cast<QCheckBox*>(window_->control("ParallelPairsCheck"))->setChecked(false);
    for (const char* part : {"Rext", "C1", "C2"})
      QCOMPARE(partNumbers(text("StandardPartsReadOut"), part).size(), std::size_t{1});
    // The exact match does not depend on the series.
    QCOMPARE(text("ExactPartsReadOut").isEmpty(), false);
  }

  // Every plot draws the computed sweep (701 points from 10 to 17 MHz) under
  // its own title, and again after the window's size changes.
  void everyPlotDrawsTheSweep() {
    for (QSize size : {QSize(1200, 800), QSize(800, 600)}) {
      window_->resize(size);
      QCoreApplication::processEvents();
      for (auto [name, title] : {std::pair{"SmithPlot", ft::TextId::kSmithPlotTitle},
                                 std::pair{"ImpedancePlot", ft::TextId::kImpedancePlotTitle},
                                 std::pair{"ReturnLossPlot", ft::TextId::kReturnLossPlotTitle},
                                 std::pair{"CurrentPlot", ft::TextId::kCurrentPlotTitle}}) {
        const auto* view = static_cast<PlotView*>(window_->control(name));
        const antenna::plot::Figure& f = view->figure();
        QVERIFY2(!f.items.empty() && !f.panels.empty(), name);
        bool sweep = false;
        for (const auto& panel : f.panels)
          for (const auto& trace : panel.traces) sweep = sweep || trace.data.size() == 701;
        QVERIFY2(sweep, name);
        QCOMPARE(QString::fromStdString(f.title),
                 QString::fromUtf8(ft::text(title, ft::Language::kEnglish).data()));
      }
    }
  }

  // A coil that cannot be matched (10 nH, 0.01 Ω: its conductance is too
  // high) empties the parts and says why, and the plots still draw.
  void noMatchSaysWhy() {
    edit("CoilInductanceEdit")->setText("10");
    edit("CoilResistanceEdit")->setText("0.01");
    QVERIFY(text("ExactPartsReadOut").isEmpty());
    QVERIFY2(text("ReasonsReadOut").contains("conductance"), qPrintable(text("ReasonsReadOut")));
    QVERIFY(!static_cast<PlotView*>(window_->control("SmithPlot"))->figure().items.empty());
  }

  // A preset puts its Q in the Q field and locks it; the reference pages'
  // 14443 preset is Q 35, the match of the typed 35.
  void presetSetsQ() {
    const QString exact = text("ExactPartsReadOut");
    choice("PresetChoice")->setCurrentIndex(1);  // 15693, Q 100
    QCOMPARE(edit("QualityEdit")->text(), QStringLiteral("100"));
    QVERIFY(edit("QualityEdit")->isReadOnly());
    QVERIFY(text("ExactPartsReadOut") != exact);
    choice("PresetChoice")->setCurrentIndex(0);
    QCOMPARE(edit("QualityEdit")->text(), QStringLiteral("35"));
    QCOMPARE(text("ExactPartsReadOut"), exact);
  }

  // Switching to a differential topology brings its 700 Ω unless a Za was typed.
  void topologyBringsItsZa() {
    choice("TopologyChoice")->setCurrentIndex(1);
    QCOMPARE(edit("TargetImpedanceEdit")->text(), QStringLiteral("700"));
    QVERIFY2(!text("ExactPartsReadOut").isEmpty(), qPrintable(text("ReasonsReadOut")));
    edit("TargetImpedanceEdit")->setText("600");
    choice("TopologyChoice")->setCurrentIndex(2);
    QCOMPARE(edit("TargetImpedanceEdit")->text(), QStringLiteral("600"));
  }

 private:
  QLineEdit* edit(std::string_view name) const {
    return static_cast<QLineEdit*>(window_->control(name));
  }
  QComboBox* choice(std::string_view name) const {
    return static_cast<QComboBox*>(window_->control(name));
  }
  QString text(std::string_view name) const {
    QWidget* w = window_->control(name);
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    return static_cast<QPlainTextEdit*>(w)->toPlainText();
  }

  std::unique_ptr<TunerWindow> window_;
};

QTEST_MAIN(TunerWiringTest)
#include "tuner_wiring_test.moc"
