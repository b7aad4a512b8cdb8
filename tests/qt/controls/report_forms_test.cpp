// The fixed prompt and the default error report as the user meets them:
// caption, icon, text, the one button, the ways to close them, and what
// happens to the application's windows meanwhile.
#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include "qt/controls/bundled_fonts.h"
#include "qt/controls/report_forms.h"
#include "tests/qt/controls/modal_probe.h"

namespace {

// Opens the fixed prompt and the default error report for real and checks what the user meets.
// Both calls block until their box is closed, so each test arms a ModalProbe first; its callback
// runs inside the box's event loop, copies what the test needs and closes the box through
// dismiss(). The assertions follow once the call has returned and work on those copies, never on
// the box. What the tests share is set up once in initTestCase: the application name, the bundled
// fonts and the application font.
const QString kTitle = QStringLiteral("天线设计工具");

// What the box showed, read while it was open.
struct Seen {
  QString text;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool okIsDefault = false;
  bool okIsEscape = false;
  // Includes the frame the window system adds, so the checks on position and fit cover the title
  // bar as well.
  QRect frame;
};

Seen read(QMessageBox* box) {
  Seen s;
  s.text = box->text();
  s.title = box->windowTitle();
  s.icon = box->icon();
  // The ampersand marks a shortcut key in a button's text, so "&OK" is recorded as "OK".
  for (QAbstractButton* b : box->buttons()) s.buttons << b->text().remove('&');
  // value(0) gives null when the box has no buttons, and both flags below then stay false instead
  // of a null pointer being used.
  auto* ok = box->buttons().value(0);
  s.okIsDefault = ok && box->defaultButton() == ok;
  s.okIsEscape = ok && box->escapeButton() == ok;
  s.frame = box->frameGeometry();
  return s;
}

// A click as the window system delivers it, through the window, so that the
// toolkit's input blocking applies (a click sent to the widget would not).
void userClick(QWidget* widget) {
  // The handle exists only once the window has been created natively, so the widget's window must
  // have been shown before.
  QWindow* window = widget->window()->windowHandle();
  QTest::mouseClick(window, Qt::LeftButton, {}, widget->mapTo(widget->window(), widget->rect().center()));
}

enum class Dismiss { Escape, Enter, TitleBarClose, ClickOk };

// Esc and Enter are sent to the box and not to its button, so they close it only if the box itself
// maps them to a button.
void dismiss(QMessageBox* box, Dismiss how) {
  switch (how) {
    case Dismiss::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
    case Dismiss::Enter: QTest::keyClick(box, Qt::Key_Return); break;
    // The window system's close request, as the title bar's button makes it.
    case Dismiss::TitleBarClose: box->windowHandle()->close(); break;
    case Dismiss::ClickOk: QTest::mouseClick(box->buttons().value(0), Qt::LeftButton); break;
  }
}

}  // namespace

// Lets a Dismiss value be stored in a test table column and fetched again with QFETCH.
Q_DECLARE_METATYPE(Dismiss)

class ReportFormsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The reports are expected to carry the application name as their caption, which is why kTitle
    // is set here and compared later.
    QApplication::setApplicationName(kTitle);
    // As the programs start: every window inherits the 11 px window font.
    antenna::qt::loadBundledFonts();
    // Makes the font test meaningful: a report that set no font of its own would inherit this
    // small one.
    QApplication::setFont(antenna::qt::windowFont());
  }

  // Both reports are read in the desktop's message font, its general font on
  // Linux, and not in the small window font the windows inherit.
  void reportsUseTheDesktopMessageFont_data() {
    QTest::addColumn<bool>("errorReport");
    QTest::newRow("fixed prompt") << false;
    QTest::newRow("default error report") << true;
  }
  void reportsUseTheDesktopMessageFont() {
    QFETCH(bool, errorReport);
    QFont shown;
    ModalProbe probe([&](QMessageBox* box) {
      // qt_msgbox_label is the object name Qt gives the label with the box's text. If it is not
      // found, `shown` stays a default QFont, which is the application's window font, and the last
      // check below fails.
      if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        shown = label->font();
      dismiss(box, Dismiss::Escape);
    });
    if (errorReport) {
      antenna::qt::showDefaultErrorReport(QStringLiteral("Floating point overflow"));
    } else {
      antenna::qt::showFixedPrompt(QStringLiteral("先计算别的参数"));
    }
    QCOMPARE(probe.shownCount(), 1);
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QCOMPARE(shown.family(), desktop.family());
    // Compared through QFontInfo because a font set in points reports -1 as its own pixel size;
    // QFontInfo gives the size actually used.
    QCOMPARE(QFontInfo(shown).pixelSize(), QFontInfo(desktop).pixelSize());
    // The desktop's family leads, as checked above, and the bundled one stays in the list as a
    // fallback for glyphs the first lacks.
    QVERIFY(shown.families().contains(antenna::qt::kBundledSansFamily));
    QVERIFY2(shown != antenna::qt::windowFont(), "the report is in the window font");
  }

  void fixedPromptHasItsFixedLook() {
    Seen seen;
    ModalProbe probe([&](QMessageBox* box) {
      seen = read(box);
      dismiss(box, Dismiss::ClickOk);
    });
    antenna::qt::showFixedPrompt(QStringLiteral("先计算别的参数"));
    QCOMPARE(probe.shownCount(), 1);
    QVERIFY(!probe.timedOut());
    QCOMPARE(seen.text, QStringLiteral("先计算别的参数"));
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(seen.okIsDefault);
    QVERIFY(seen.okIsEscape);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centres are rounded to whole pixels, so each axis may be off by one: (1, 1) adds up to 2 and
    // passes, (2, 1) fails. The centre is that of the available area, which leaves out panels and
    // task bars.
    QVERIFY2((seen.frame.center() - screen.center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centred at (%1,%2), screen at (%3,%4)")
                            .arg(seen.frame.center().x()).arg(seen.frame.center().y())
                            .arg(screen.center().x()).arg(screen.center().y())));
  }

  // The caller's text is shown as it stands, markup-looking or not.
  void fixedPromptShowsTextLiterally() {
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    ModalProbe probe([&](QMessageBox* box) {
      shown = box->text();
      format = box->textFormat();
      dismiss(box, Dismiss::Escape);
    });
    antenna::qt::showFixedPrompt(QStringLiteral("<b>1 < 2</b>"));
    QCOMPARE(shown, QStringLiteral("<b>1 < 2</b>"));
    // text() returns the string as it was set whatever the format, so it is this check that shows
    // the tags are displayed and not applied.
    QCOMPARE(format, Qt::PlainText);
  }

  void longTextWrapsWithinHalfTheScreen() {
    // Stays 0 if the label is not found, which the first check after the call turns into a
    // failure.
    int labelWidth = 0;
    ModalProbe probe([&](QMessageBox* box) {
      if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        labelWidth = label->width();
      dismiss(box, Dismiss::Escape);
    });
    // 1000 characters with a space after every word, far too wide for one line but with plenty of
    // places to break.
    antenna::qt::showFixedPrompt(QStringLiteral("word ").repeated(200));
    QVERIFY(labelWidth > 0);
    QVERIFY(labelWidth <= QGuiApplication::primaryScreen()->geometry().width() / 2);
  }

  void everyWayOfClosingEndsTheCall_data() {
    QTest::addColumn<Dismiss>("how");
    QTest::newRow("Esc") << Dismiss::Escape;
    QTest::newRow("Enter") << Dismiss::Enter;
    QTest::newRow("title bar close") << Dismiss::TitleBarClose;
    QTest::newRow("OK clicked") << Dismiss::ClickOk;
  }
  void everyWayOfClosingEndsTheCall() {
    QFETCH(Dismiss, how);
    for (bool errorReport : {false, true}) {
      // A new probe for each box restarts both the count and the clock. If `how` does not close
      // the box, the probe closes it after 2 seconds and timedOut() tells, so the loop cannot
      // hang.
      ModalProbe probe([&](QMessageBox* box) { dismiss(box, how); }, 2000);
      if (errorReport)
        antenna::qt::showDefaultErrorReport(QStringLiteral("Floating point overflow"));
      else antenna::qt::showFixedPrompt(QStringLiteral("先计算别的参数"));
      QCOMPARE(probe.shownCount(), 1);
      QVERIFY2(!probe.timedOut(), errorReport ? "error report stayed open" : "prompt stayed open");
      // Also makes sure that the next round's probe cannot pick up this round's box.
      QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
  }

  // A period is added only when the last character's code lies above that of the period, 46. "a/"
  // ends in 47 and gains one; "(x)" ends in 41 and "Oops!" in 33, so both stay as they are. A
  // final period is equal, not above, and is not doubled.
  void errorReportTextFollowsThePeriodRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ends in a letter: period added")
        << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("conversion message names the text")
        << "'Edit7' is not a valid floating point value"
        << "'Edit7' is not a valid floating point value.";
    QTest::newRow("ends in a period: none added") << "Done." << "Done.";
    QTest::newRow("ends below the period: none added") << "Oops!" << "Oops!";
    QTest::newRow("closing parenthesis is below it") << "(x)" << "(x)";
    QTest::newRow("trailing space is below it") << "value " << "value ";
    QTest::newRow("slash is just above it") << "a/" << "a/.";
    QTest::newRow("digit is above it") << "code 7" << "code 7.";
    QTest::newRow("non-ASCII counts as above") << QStringLiteral("先计算别的参数")
                                               << QStringLiteral("先计算别的参数.");
    QTest::newRow("empty stays empty") << "" << "";
  }
  void errorReportTextFollowsThePeriodRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    Seen seen;
    ModalProbe probe([&](QMessageBox* box) {
      seen = read(box);
      dismiss(box, Dismiss::Enter);
    });
    antenna::qt::showDefaultErrorReport(message);
    QCOMPARE(probe.shownCount(), 1);
    QCOMPARE(seen.text, shown);
  }

  // A million pasted digits: the box names the text by its start and length
  // and fits on the screen, caption and button included.
  void errorReportOfAHugePasteFitsTheScreen() {
    Seen seen;
    ModalProbe probe([&](QMessageBox* box) {
      seen = read(box);
      dismiss(box, Dismiss::Enter);
    });
    antenna::qt::showDefaultErrorReport(QLatin1Char('\'') + QString(1000000, QLatin1Char('1')) +
                                        QStringLiteral("' is not a valid floating point value"));
    QCOMPARE(probe.shownCount(), 1);
    // Of the quoted text the first 24 digits remain, followed by an ellipsis, the closing quote
    // and the full length with its thousands grouped. The rest of the message is kept whole and
    // gains its period, since it ends in a letter.
    QCOMPARE(seen.text, QLatin1Char('\'') + QString(24, QLatin1Char('1')) +
                            QStringLiteral("\u2026' (1,000,000 characters) is not a valid floating point value."));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // contains() wants the whole frame inside the screen, so a button pushed past the lower edge
    // fails even if the caption is visible.
    QVERIFY2(screen.contains(seen.frame), qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                                                        .arg(seen.frame.x()).arg(seen.frame.y())
                                                        .arg(seen.frame.width()).arg(seen.frame.height())));
  }

  void errorReportHasItsFixedLook() {
    Seen seen;
    ModalProbe probe([&](QMessageBox* box) {
      seen = read(box);
      dismiss(box, Dismiss::Enter);
    });
    antenna::qt::showDefaultErrorReport(QStringLiteral("Invalid floating point operation"));
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(seen.okIsDefault);
  }

  // While the report is open a click on any window of the application does
  // nothing; afterwards the same click works, in the window that was active,
  // with its focused control focused again.
  void errorReportBlocksEveryWindowThenRestoresFocus() {
    QWidget main;
    auto* layout = new QVBoxLayout(&main);
    auto* first = new QLineEdit(&main);
    auto* second = new QLineEdit(&main);
    auto* button = new QPushButton(QStringLiteral("计算参数"), &main);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(button);
    main.setGeometry(10, 10, 300, 200);
    QWidget other;
    auto* otherButton = new QPushButton(QStringLiteral("Other"), &other);
    other.setGeometry(400, 10, 200, 100);
    other.show();
    // Shown after `other` and then activated, so that `main` is the window the report has to hand
    // activation back to.
    main.show();
    QApplication::setActiveWindow(&main);
    second->setFocus();
    // Activation arrives through the event loop; without the wait focusWidget() could still be
    // null.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(QApplication::focusWidget(), second);

    int clicks = 0;
    connect(button, &QPushButton::clicked, [&] { ++clicks; });
    connect(otherButton, &QPushButton::clicked, [&] { ++clicks; });

    // Starts false, so the test also fails if the callback never runs.
    bool bothBlocked = false;
    ModalProbe probe([&](QMessageBox* box) {
      userClick(button);
      userClick(otherButton);
      // Sent to the window, which would pass the key on to `second`, its focused field, if input
      // were not blocked.
      QTest::keyClick(main.windowHandle(), Qt::Key_1);
      // Recorded here and asserted after the call, because a failing QVERIFY would return from
      // this lambda alone and leave the box open.
      bothBlocked = clicks == 0 && second->text().isEmpty();
      dismiss(box, Dismiss::Escape);
    });
    antenna::qt::showDefaultErrorReport(QStringLiteral("Floating point division by zero"));
    QCOMPARE(probe.shownCount(), 1);
    QVERIFY2(bothBlocked, "a window took input while the report was open");

    // Retried because the window system may hand activation back a little after the call returns.
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    QCOMPARE(QApplication::focusWidget(), second);
    QTest::keyClick(main.windowHandle(), Qt::Key_1);
    // Exactly one "1": the key pressed while the report was open was dropped, not held back and
    // delivered afterwards.
    QCOMPARE(second->text(), QStringLiteral("1"));
    userClick(button);
    // One and not three, so the two blocked clicks were dropped as well.
    QCOMPARE(clicks, 1);
  }
};

QTEST_MAIN(ReportFormsTest)
#include "report_forms_test.moc"
