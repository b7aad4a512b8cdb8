// The tuner window is the toolkit-free description made real: every control
// of the table once, named for screen readers, standing exactly where the
// shared placement function puts it at any size, Tab walking the table's
// order, and every text following the language switch.
#include "qt/tuner_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "forms/tuner/controls.h"
#include "forms/tuner/placement.h"
#include "forms/tuner/tab_order.h"
#include "forms/tuner/texts.h"
#include "forms/tuner/window_arrangement.h"

namespace ft = antenna::forms::tuner;
using antenna::qt::TunerWindow;

namespace {

QString name(std::string_view s) {
  return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

QString words(ft::TextId id, ft::Language language) {
  const std::string_view t = ft::text(id, language);
  return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

QRect qrect(const ft::Rect& r) {
  return {r.x_px, r.y_px, r.width_px, r.height_px};
}

}  // namespace

class TunerWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    window_ = std::make_unique<TunerWindow>();
    window_->resize(800, 600);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QApplication::setActiveWindow(window_.get());
  }
  void cleanup() { window_.reset(); }

  // Found by its object name exactly once, and named for a screen reader in
  // the window's language, in either language.
  void everyControlOnceWithItsNames() {
    for (ft::Language language : {ft::Language::kChinese, ft::Language::kEnglish}) {
      window_->setLanguage(language);
      for (const ft::ControlRow& row : ft::kControls) {
        const QList<QWidget*> found = window_->findChildren<QWidget*>(name(row.name));
        QVERIFY2(found.size() == 1, qPrintable(name(row.name)));
        QWidget* widget = found.front();
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(name(row.name)));
        QCOMPARE(widget->accessibleName(), words(row.accessibleName, language));
      }
    }
  }

  // The point of the shared function: the Qt window's pixels are its pixels.
  void geometryIsThePlacement_data() {
    QTest::addColumn<QSize>("size");
    QTest::addRow("800 x 600") << QSize(800, 600);
    QTest::addRow("1600 x 1000") << QSize(1600, 1000);
    QTest::addRow("1237 x 771, odd pixels to share") << QSize(1237, 771);
    QTest::addRow("640 x 480, below the minimum") << QSize(640, 480);
  }
  void geometryIsThePlacement() {
    QFETCH(QSize, size);
    window_->resize(size);
    QTRY_COMPARE(window_->size(), size);
    QApplication::processEvents();

    const ft::Size minimum = ft::minimumSize(ft::tunerArrangement());
    QWidget* content = window_->content();
    const QSize visible = window_->scrollArea()->viewport()->size();
    // The content fills what is visible, or keeps the minimum and scrolls.
    QCOMPARE(content->width(), std::max(visible.width(), minimum.width_px));
    QCOMPARE(content->height(), std::max(visible.height(), minimum.height_px));
    if (size.width() >= 800 && size.height() >= 600) {
      // From 800 x 600 up nothing needs to scroll.
      QVERIFY(!window_->scrollArea()->horizontalScrollBar()->isVisible());
      QVERIFY(!window_->scrollArea()->verticalScrollBar()->isVisible());
    }

    for (const ft::PlacedControl& placed :
         ft::placeControls(ft::tunerArrangement(), content->width(), content->height())) {
      const QWidget* widget = window_->control(placed.control);
      if (!widget) continue;
      QCOMPARE(widget->geometry(), qrect(placed.rect));
    }
  }

  // Below the minimum every control Tab reaches is scrolled wholly into view
  // (the toolkit showed only an edit's text cursor, leaving its end cut off);
  // one larger than the view shows at least its top left.
  void tabScrollsIntoViewBelowTheMinimum() {
    window_->resize(500, 400);
    QTRY_COMPARE(window_->size(), QSize(500, 400));
    const std::vector<std::string_view> order = ft::tabOrder(ft::tunerArrangement());
    QCOMPARE(name(order.back()), QStringLiteral("CurrentPlot"));  // the far corner
    QWidget* viewport = window_->scrollArea()->viewport();
    window_->control(order.back())->setFocus(Qt::TabFocusReason);
    for (std::size_t stop = 0; stop < order.size(); ++stop) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* control = QApplication::focusWidget();
      QCOMPARE(control->objectName(), name(order[stop]));
      const QRect shown(control->mapTo(viewport, QPoint(0, 0)), control->size());
      const bool fits = shown.width() <= viewport->width() && shown.height() <= viewport->height();
      QVERIFY2(fits ? viewport->rect().contains(shown) : viewport->rect().contains(shown.topLeft()),
               qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in a view of %6x%7")
                              .arg(control->objectName()).arg(shown.x()).arg(shown.y())
                              .arg(shown.width()).arg(shown.height())
                              .arg(viewport->width()).arg(viewport->height())));
    }
  }

  // Tab walks the table's order and comes round to the first again; Shift+Tab
  // walks it back.
  void tabWalksTheTablesOrder() {
    const std::vector<std::string_view> order = ft::tabOrder(ft::tunerArrangement());
    QStringList expected;
    for (std::string_view n : order) expected << name(n);
    window_->control(order.front())->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget()->objectName(), expected.front());

    QStringList forward{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i <= expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      forward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forward, QStringList(expected) << expected.front());

    QStringList backward;
    for (qsizetype i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      backward.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(backward, expected);
  }

  // The Language menu re-labels the title, captions, drop-down items and the
  // menus themselves, and words the read-outs and a refused field's sentence
  // again.
  void languageSwitchRelabels_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("language");
    QTest::addRow("to Chinese") << "ChineseAction" << int(ft::Language::kChinese);
    QTest::addRow("to English") << "EnglishAction" << int(ft::Language::kEnglish);
  }
  void languageSwitchRelabels() {
    QFETCH(QString, action);
    QFETCH(int, language);
    const auto to = ft::Language(language);
    const auto from =
        to == ft::Language::kChinese ? ft::Language::kEnglish : ft::Language::kChinese;
    window_->setLanguage(from);
    QCOMPARE(window_->windowTitle(), words(ft::TextId::kWindowTitle, from));
    auto* inductance = window_->findChild<QLineEdit*>("CoilInductanceEdit");
    inductance->setText("abc");
    QVERIFY(inductance->toolTip().startsWith(words(ft::TextId::kCoilInductanceName, from)));

    auto* trigger = window_->findChild<QAction*>(action);
    QVERIFY(trigger);
    trigger->trigger();
    QCOMPARE(window_->language(), to);
    QVERIFY(trigger->isChecked());
    QCOMPARE(window_->windowTitle(), words(ft::TextId::kWindowTitle, to));
    QCOMPARE(window_->findChild<QLabel*>("QualityLabel")->text(),
             words(ft::TextId::kQualityCaption, to));
    auto* topology = window_->findChild<QComboBox*>("TopologyChoice");
    QCOMPARE(topology->itemText(0), words(ft::TextId::kTopologySingleEnded, to));
    QCOMPARE(window_->findChild<QMenu*>("LanguageMenu")->title(),
             words(ft::TextId::kMenuLanguage, to));
    QVERIFY(inductance->toolTip().startsWith(words(ft::TextId::kCoilInductanceName, to)));
    const QString yield = window_->findChild<QLineEdit*>("YieldReadOut")->text();
    QVERIFY2(yield.endsWith(to == ft::Language::kChinese ? QString::fromUtf8("次试验）")
                                                         : QString("trials)")),
             qPrintable(yield));
  }

  // Qt's own dialogs follow the window's language: the file dialog's labels
  // and the standard buttons.
  void toolkitWordsFollowTheLanguage() {
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    const auto chinese = [](const QString& s) {
      return std::any_of(s.begin(), s.end(), [](QChar c) { return c >= QChar(0x4E00); });
    };
    window_->setLanguage(ft::Language::kChinese);
    QVERIFY2(chinese(lookIn()), qPrintable(lookIn()));
    QCOMPARE(cancel(), QString::fromUtf8("取消"));
    window_->setLanguage(ft::Language::kEnglish);
    QCOMPARE(lookIn(), QString("Look in:"));
    QCOMPARE(cancel(), QString("Cancel"));
    window_->setLanguage(ft::Language::kChinese);
    QVERIFY2(chinese(lookIn()), qPrintable(lookIn()));
  }

  // Switching keeps what the user chose in the drop-down lists.
  void languageSwitchKeepsChoices() {
    auto* series = window_->findChild<QComboBox*>("PartSeriesChoice");
    series->setCurrentIndex(2);
    window_->setLanguage(window_->language() == ft::Language::kChinese ? ft::Language::kEnglish
                                                                       : ft::Language::kChinese);
    QCOMPARE(series->currentIndex(), 2);
  }

 private:
  std::unique_ptr<TunerWindow> window_;
};

QTEST_MAIN(TunerWindowTest)
#include "tuner_window_test.moc"
