// The topology pages' buttons: each shows one picture of its page's pair and
// hides the other, touches no other page, keeps its choice while the user
// moves around, and changes nothing when its picture already shows.
#include "design_tool_test_support.h"
#include "qt/controls/picture_box.h"

using namespace design_test;
using antenna::qt::control;
using antenna::qt::TabbedNotebook;

namespace {

// The three pairs, model picture first.
const char* const kPairs[3][2] = {
    {"Image16", "Image17"},
    {"Image18", "Image19"},
    {"Image20", "Image21"},
};

}  // namespace

class PictureToggleTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = std::make_unique<DesignToolWindow>(&opener_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() { form_.reset(); }

  // Which of the page's two pictures is visible: "model", "parameters", or
  // anything else when the pair is broken (both or neither).
  QString showing(int page) {
    const bool model = !control<QWidget>(form_.get(), kPairs[page][0])->isHidden();
    const bool parameters = !control<QWidget>(form_.get(), kPairs[page][1])->isHidden();
    if (model && !parameters) return QStringLiteral("model");
    if (parameters && !model) return QStringLiteral("parameters");
    return QStringLiteral("model %1, parameters %2").arg(model).arg(parameters);
  }

  void modelPicturesShowAtStart() {
    for (int page = 0; page < 3; ++page) QCOMPARE(showing(page), QStringLiteral("model"));
  }

  void eachButtonShowsItsPicture_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("expected");
    // Pressed twice: the second press of the same button changes nothing.
    QTest::newRow("BitBtn3 parameters") << "BitBtn3" << 0 << "parameters";
    QTest::newRow("BitBtn5 parameters") << "BitBtn5" << 1 << "parameters";
    QTest::newRow("BitBtn7 parameters") << "BitBtn7" << 2 << "parameters";
    QTest::newRow("BitBtn2 model when model shows") << "BitBtn2" << 0 << "model";
    QTest::newRow("BitBtn4 model when model shows") << "BitBtn4" << 1 << "model";
    QTest::newRow("BitBtn6 model when model shows") << "BitBtn6" << 2 << "model";
  }
  void eachButtonShowsItsPicture() {
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(QString, expected);
    for (int press = 0; press < 2; ++press) {
      QVERIFY(click(*form_, button.toLatin1().constData()).empty());
      QCOMPARE(showing(page), expected);
      // The picture is really on screen, not just marked visible.
      const char* shown = kPairs[page][expected == QLatin1String("model") ? 0 : 1];
      QVERIFY(control<QWidget>(form_.get(), shown)->isVisible());
    }
    for (int other = 0; other < 3; ++other) {
      if (other != page) QCOMPARE(showing(other), QStringLiteral("model"));
    }
  }

  void modelButtonsSwitchBack() {
    const char* const forth[] = {"BitBtn3", "BitBtn5", "BitBtn7"};
    const char* const back[] = {"BitBtn2", "BitBtn4", "BitBtn6"};
    for (int page = 0; page < 3; ++page) {
      click(*form_, forth[page]);
      QCOMPARE(showing(page), QStringLiteral("parameters"));
      click(*form_, back[page]);
      QCOMPARE(showing(page), QStringLiteral("model"));
    }
  }

  void pagesSwitchIndependently() {
    click(*form_, "BitBtn5");
    QCOMPARE(showing(0), QStringLiteral("model"));
    QCOMPARE(showing(1), QStringLiteral("parameters"));
    QCOMPARE(showing(2), QStringLiteral("model"));
    click(*form_, "BitBtn3");
    click(*form_, "BitBtn4");
    QCOMPARE(showing(0), QStringLiteral("parameters"));
    QCOMPARE(showing(1), QStringLiteral("model"));
    QCOMPARE(showing(2), QStringLiteral("model"));
  }

  void choiceStaysWhileMovingAround() {
    click(*form_, "BitBtn3");
    click(*form_, "BitBtn7");
    auto* topologies = control<TabbedNotebook>(form_.get(), "TabbedNotebook3");
    TabbedNotebook* outer = form_->outerNotebook();
    // Away to other inner pages and other outer pages, and back by the tabs.
    for (int inner : {1, 3, 0, 2}) {
      QTest::mouseClick(topologies->tabBar(), Qt::LeftButton, {},
                        topologies->tabBar()->tabRect(inner).center());
      if (topologies->currentIndex() != inner) topologies->setCurrentIndex(inner);
      for (int page : {3, 4, 1, 0}) {
        QTest::mouseClick(outer->tabBar(), Qt::LeftButton, {}, outer->tabBar()->tabRect(page).center());
        QCOMPARE(outer->currentIndex(), page);
      }
    }
    QCOMPARE(showing(0), QStringLiteral("parameters"));
    QCOMPARE(showing(1), QStringLiteral("model"));
    QCOMPARE(showing(2), QStringLiteral("parameters"));
    QCOMPARE(topologies->currentIndex(), 2);
    QVERIFY(control<QWidget>(form_.get(), "Image21")->isVisible());
  }

 private:
  RecordingOpener opener_;
  std::unique_ptr<DesignToolWindow> form_;
};

DESIGN_TOOL_TEST_MAIN(PictureToggleTest)
#include "picture_toggle_test.moc"
