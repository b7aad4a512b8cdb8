// Start-up order and the state it leaves: the arithmetic environment and the
// regional separator are in force before the application object exists, the
// toolkit does not disturb them, and a regional-settings change is picked up.
//
// main() starts the application the way the programs do, with a comma locale
// in the environment and the x87 control word deliberately wrong; a start-up
// hook of the toolkit records what held while the application object was
// being built.
#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#include "core/arithmetic_environment.h"
#include "core/decimal_separator.h"
#include "core/x87.h"
#include "qt/controls/application_startup.h"
#include "qt/controls/bundled_fonts.h"

namespace {

const QString kTitle = QStringLiteral("天线设计工具");
constexpr const char* kCommaLocale = "de_DE.UTF-8";
// Round toward zero: anything but the environment's settings.
constexpr std::uint16_t kForeignControlWord = 0x0F7F;

bool commaLocaleInstalled = false;
struct AtConstruction {
  bool ran = false;
  char separator = 0;
  bool arithmeticClean = false;
} atConstruction;

void recordStateAtConstruction() {
  atConstruction.ran = true;
  atConstruction.separator = antenna::decimalSeparator();
  atConstruction.arithmeticClean = antenna::arithmeticIsClean();
}

}  // namespace

// Runs inside the application object's constructor.
Q_COREAPP_STARTUP_FUNCTION(recordStateAtConstruction)

class ApplicationStartupTest : public QObject {
  Q_OBJECT

  void requireCommaLocale() {
    if (!commaLocaleInstalled)
      QSKIP("locale de_DE.UTF-8 is not generated; scripts/install-deps.sh generates it");
  }

 private slots:
  void arithmeticIsEstablishedBeforeTheApplicationObject() {
    QVERIFY(atConstruction.ran);
    QVERIFY(atConstruction.arithmeticClean);
    QVERIFY(antenna::arithmeticIsClean());
  }

  void separatorIsReadBeforeTheApplicationObject() {
    requireCommaLocale();
    QCOMPARE(atConstruction.separator, ',');
    QCOMPARE(antenna::decimalSeparator(), ',');
  }

  void theGuardIsTheApplicationObject() {
    QVERIFY(qobject_cast<antenna::qt::GuardedApplication*>(QCoreApplication::instance()));
  }

  void titleCaptionsTheReports() {
    QCOMPARE(QGuiApplication::applicationDisplayName(), kTitle);
  }

  void windowFontIsTheApplicationFont() {
    QCOMPARE(QApplication::font(), antenna::qt::windowFont());
    QCOMPARE(QApplication::font().pixelSize(), 11);
    QVERIFY(QFontDatabase::hasFamily(antenna::qt::kBundledSansFamily));
    QVERIFY(QFontDatabase::hasFamily(antenna::qt::kBundledSerifFamily));
  }

  // The toolkit switches the C library to the user's locale; the program puts
  // its numeric category back to "C" so no library conversion writes commas.
  void cLibraryNumbersStayWithThePoint() {
    requireCommaLocale();
    QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), QByteArray("C"));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 0.5);
    QCOMPARE(QByteArray(buf), QByteArray("0.5"));
  }

  // Making, showing and closing windows and boxes leaves the calculations'
  // control settings alone.
  void windowsLeaveTheArithmeticAlone() {
    QWidget window;
    auto* edit = new QLineEdit(QStringLiteral("0.13"), &window);
    edit->setGeometry(8, 8, 120, 21);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(antenna::arithmeticIsClean());
    QTimer::singleShot(50, [] {
      if (auto* box = QApplication::activeModalWidget()) box->close();
    });
    QMessageBox::information(&window, kTitle, QStringLiteral("先计算别的参数"));
    QVERIFY(antenna::arithmeticIsClean());
  }

  void localeChangeRereadsTheSeparator() {
    requireCommaLocale();
    QWidget window;
    QWidget unwatched;
    antenna::qt::watchRegionalSettings(&window);

    setenv("LC_ALL", "C", 1);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&unwatched, &change);
    QCOMPARE(antenna::decimalSeparator(), ',');  // nobody watches that one
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(antenna::decimalSeparator(), '.');

    setenv("LC_ALL", kCommaLocale, 1);
    // The toolkit's own delivery: a locale set on the window.
    window.setLocale(QLocale(QLocale::German));
    QCOMPARE(antenna::decimalSeparator(), ',');
  }
};

int main(int argc, char** argv) {
  locale_t probe = newlocale(LC_NUMERIC_MASK, kCommaLocale, static_cast<locale_t>(0));
  commaLocaleInstalled = probe != static_cast<locale_t>(0);
  if (commaLocaleInstalled) {
    freelocale(probe);
    setenv("LC_ALL", kCommaLocale, 1);
  }
  antenna::x87::setControlWord(kForeignControlWord);

  auto app = antenna::qt::startApplication(argc, argv, kTitle);
  ApplicationStartupTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "application_startup_test.moc"
