/*
 * Turns two environment variables into a run's seed and action count, keeping the default for one
 * that is unset and stopping at the first unusable value.
 */
#include "monkey_settings.h"

#include <QByteArray>
#include <limits>

namespace monkey {

namespace {

// Reads a whole number in [0, max] from the variable; unset or empty: false
// with no error.
bool readWhole(const char* variable, quint64 max, quint64& value, QString& error) {
  const QByteArray raw = qgetenv(variable).trimmed();
  if (raw.isEmpty()) return false;
  bool ok = false;
  const quint64 parsed = raw.toULongLong(&ok, 10);
  // The max test protects the caller's narrowing cast: without it 4294967296 would pass as seed 0.
  if (!ok || parsed > max) {
    error = QStringLiteral("%1 is not a whole number up to %2: %3")
                .arg(QLatin1String(variable))
                .arg(max)
                .arg(QString::fromLocal8Bit(raw));
    return false;
  }
  value = parsed;
  return true;
}

}  // namespace

MonkeySettings readMonkeySettings() {
  MonkeySettings settings;
  quint64 value = 0;
  if (readWhole("MONKEY_SEED", std::numeric_limits<std::uint32_t>::max(), value, settings.error)) {
    settings.seed = static_cast<std::uint32_t>(value);
  }
  // A false return means either unset or unusable, so the error text decides; reading on could
  // overwrite the seed's message.
  if (settings.error.isEmpty() &&
      readWhole("MONKEY_ACTIONS", std::numeric_limits<int>::max(), value, settings.error)) {
    settings.actions = static_cast<int>(value);
  }
  return settings;
}

}  // namespace monkey
