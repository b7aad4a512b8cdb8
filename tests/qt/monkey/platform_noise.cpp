/*
 * Puts a filter in front of the current Qt message handler that swallows one exact warning text
 * and hands everything else to the handler it displaced.
 */
#include "platform_noise.h"

#include <QString>
#include <QtGlobal>

namespace monkey {

namespace {

QtMessageHandler testLogHandler = nullptr;

void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg &&
      text == QLatin1String("This plugin does not support propagateSizeHints()")) {
    return;
  }
  // With no handler stored, the message goes nowhere.
  if (testLogHandler) testLogHandler(type, context, text);
}

}  // namespace

void muteSizeHintWarnings() {
  QtMessageHandler previous = qInstallMessageHandler(dropSizeHintWarnings);
  // Installing twice must not make the handler call itself.
  if (previous != dropSizeHintWarnings) testLogHandler = previous;
}

}  // namespace monkey
