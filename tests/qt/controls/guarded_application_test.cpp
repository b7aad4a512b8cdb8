// A failure that escapes an event handler is shown in the default error
// report, and the program goes on: the loop keeps running, the window keeps
// taking input.
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <stdexcept>

#include "core/calc_fault.h"
#include "core/error_report_text.h"
#include "qt/controls/guarded_application.h"
#include "tests/qt/controls/modal_probe.h"

namespace {

void userClick(QWidget* widget) {
  QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                    widget->mapTo(widget->window(), widget->rect().center()));
}

using Thrower = std::function<void()>;

}  // namespace

Q_DECLARE_METATYPE(Thrower)

class GuardedApplicationTest : public QObject {
  Q_OBJECT

  // Records every report and closes it.
  struct Reports {
    QStringList texts;
    QList<QMessageBox::Icon> icons;
    ModalProbe probe{[this](QMessageBox* box) {
      texts << box->text();
      icons << box->icon();
      QTest::keyClick(box, Qt::Key_Return);
    }};
  };

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Guard test")); }

  void failureInAClickedSlotIsReported_data() {
    QTest::addColumn<Thrower>("thrower");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("atHandlerBoundary");
    struct Row {
      const char* name;
      Thrower thrower;
      QString shown;
    };
    const Row rows[] = {
        {"arithmetic fault",
         [] { throw antenna::CalcFault::mathError(antenna::CalcFaultKind::EOverflow); },
         "Floating point overflow."},
        {"conversion fault names the text", [] { throw antenna::CalcFault::convertError("Edit7"); },
         "'Edit7' is not a valid floating point value."},
        {"any std::exception uses what()", [] { throw std::runtime_error("vector too long"); },
         "vector too long."},
        {"something that is no exception at all", [] { throw 42; },
         QString::fromLatin1(antenna::kUnknownFailureMessage.data()) + '.'},
    };
    // Each failure once through notify() (the last resort) and once caught at
    // the handler's own boundary (runGuarded, as the calculator buttons are bound).
    for (bool boundary : {false, true}) {
      for (const Row& row : rows) {
        QTest::addRow("%s%s", row.name, boundary ? ", at the handler boundary" : "")
            << row.thrower << row.shown << boundary;
      }
    }
  }
  void failureInAClickedSlotIsReported() {
    QFETCH(Thrower, thrower);
    QFETCH(QString, shown);
    QFETCH(bool, atHandlerBoundary);
    QWidget window;
    auto* failing = new QPushButton(QStringLiteral("计算参数"), &window);
    auto* working = new QPushButton(QStringLiteral("计算周长"), &window);
    failing->setGeometry(10, 10, 100, 30);
    working->setGeometry(10, 50, 100, 30);
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int worked = 0;
    if (atHandlerBoundary) {
      connect(failing, &QPushButton::clicked, [thrower] { antenna::qt::runGuarded(thrower); });
    } else {
      connect(failing, &QPushButton::clicked, thrower);
    }
    connect(working, &QPushButton::clicked, [&] { ++worked; });

    Reports reports;
    userClick(failing);
    QTRY_COMPARE(reports.texts.size(), 1);
    QCOMPARE(reports.texts.first(), shown);
    QCOMPARE(reports.icons.first(), QMessageBox::Critical);

    // The window is usable again, and the same failure is reported again.
    userClick(working);
    QCOMPARE(worked, 1);
    userClick(failing);
    QTRY_COMPARE(reports.texts.size(), 2);
    QVERIFY(!reports.probe.timedOut());
  }

  void failureInAQueuedCallIsReported() {
    Reports reports;
    QMetaObject::invokeMethod(
        this, [] { throw antenna::CalcFault::mathError(antenna::CalcFaultKind::EZeroDivide); },
        Qt::QueuedConnection);
    QTRY_COMPARE(reports.texts, QStringList{QStringLiteral("Floating point division by zero.")});
  }

  // The application's own loop survives the failure and ends only when told.
  void mainLoopGoesOnAfterAReport() {
    // As in the programs, the main window is open; otherwise closing the
    // report would close the last window and end the loop by itself.
    QWidget window;
    window.show();
    Reports reports;
    bool ranAfter = false;
    QTimer::singleShot(0, &window, [] { throw antenna::CalcFault::mathError(antenna::CalcFaultKind::EInvalidOp); });
    QTimer::singleShot(200, &window, [&] {
      ranAfter = true;
      QCoreApplication::exit(7);
    });
    QCOMPARE(QCoreApplication::exec(), 7);
    QVERIFY(ranAfter);
    QCOMPARE(reports.texts, QStringList{QStringLiteral("Invalid floating point operation.")});
  }

  // A failure inside a nested loop (a handler waiting on something) is
  // reported there, and the nested loop goes on too.
  void failureInANestedLoopIsReported() {
    QWidget window;
    window.show();
    Reports reports;
    QEventLoop nested;
    QTimer::singleShot(0, &nested, [] { throw std::runtime_error("inner"); });
    QTimer::singleShot(200, &nested, [&] { nested.exit(3); });
    QCOMPARE(nested.exec(), 3);
    QCOMPARE(reports.texts, QStringList{QStringLiteral("inner.")});
  }
};

int main(int argc, char** argv) {
  antenna::qt::GuardedApplication app(argc, argv);
  GuardedApplicationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "guarded_application_test.moc"
