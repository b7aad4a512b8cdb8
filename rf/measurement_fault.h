#pragma once
// Why a measurement file could not be read, as a code a window can word in
// its own language. The error carries the code and the values its English
// sentence quotes, in the order the sentence quotes them:
//   "'1.2.3' is not a number"                      kNotANumber  {"1.2.3"}
//   "[Number of Frequencies] is 3, the data hold 2" kFrequencyCountDiffers {"3", "2"}
// A quoted token is given as the sentence shows it between its quotes
// (cut at 40 bytes, other bytes as \xNN), without the quotes.
namespace antenna::rf {

enum class MeasurementFault {
  kUnworded,  // no code: a window shows the English sentence

  // The file itself, before its text is looked at.
  kNoSuchFile,
  kCannotRead,  // {system's reason}
  kCannotOpen,  // {system's reason}
  kIsFolder,
  kNotRegularFile,
  kFileOverCap,  // {bytes, cap in MiB, cap in bytes}

  // The text, whatever its format.
  kTextTooLarge,  // {bytes, limit}
  kUtf16,
  kLineTooLong,  // {limit}
  kControlByte,  // {0xNN}
  kEmpty,
  kNotANumber,    // {token}
  kNotFinite,     // {token}
  kBeyondDouble,  // {token}
  kNoPoints,
  kFrequencyAgain,  // {line of the first}
  kNegativeFrequency,
  kTooManyPoints,  // {limit}

  // The Touchstone option line.
  kOptionLineAfterData,  // {line of the data}
  kOptionTooManyTokens,
  kUnitTwice,
  kParameterTwice,
  kFormatTwice,
  kReferenceTwice,
  kHybridParameters,  // {H or G}
  kReferenceMissing,
  kOptionReferenceNotPositive,
  kUnknownFrequencyUnit,  // {token}
  kUnknownParameter,      // {token}
  kUnknownOption,         // {token}

  // Touchstone keywords.
  kKeywordNotClosed,
  kKeywordAgain,  // {keyword without brackets}
  kVersionNotFirst,
  kVersionMissing,
  kUnknownVersion,     // {token}
  kKeywordOfVersion2,  // {keyword without brackets}
  kKeywordAfterNetworkData,
  kKeywordNeedsPorts,  // {keyword without brackets}
  kNoiseNeedsPorts,
  kCountMissing,      // {keyword without brackets}
  kCountFarTooLarge,  // {token}
  kCountNotWhole,     // {keyword without brackets, token}
  kTwoPortOrderNotTwoPort,
  kTwoPortOrderValue,
  kTooManyFrequencies,  // {count, limit}
  kNoiseNotTwoPort,
  kNoiseBeforeNetworkData,
  kMatrixFormatValue,
  kMixedMode,
  kNetworkDataNeedsCount,
  kNetworkDataArgument,
  kEndInformationAlone,
  kUnknownKeyword,            // {keyword with brackets}
  kReferencesShort,           // {references given, ports}
  kReferencesTooManyOnePort,  // {1}
  kReferencesTooMany,         // {ports}
  kReferenceNotPositive,
  kInformationNotClosed,
  kNoNetworkData,
  kFrequencyCountDiffers,  // {count, points}

  // Touchstone ports and data lines.
  kTwoPortFile,
  kTwoPortFileByName,
  kManyPortFile,        // {ports}
  kManyPortFileByName,  // {ports}
  kDataBeforeNetworkData,
  kDataLineShape,               // {numbers}
  kMissingValueOnePort,         // {numbers}
  kMissingValueTwoPort,         // {needed, pairs, numbers}
  kExtraValueOnePort,           // {numbers}
  kExtraValueOnePortAsTwoPort,  // {numbers}
  kExtraValueTwoPort,           // {needed, pairs, numbers}
  kFrequencyBeyond,
  kMorePointsThanCount,  // {count, line of the count}
  kOpenCircuit,
  kZeroAdmittance,
  kZ22Load,
  kY22Load,
  kPortOneAdmittanceZero,
  kImpedanceBeyond,

  // Impedance tables.
  kTooManyColumns,             // {limit}
  kUnknownTableFrequencyUnit,  // {unit, header}
  kUnknownPhaseUnit,           // {unit, header}
  kUnknownInductanceUnit,      // {unit, header}
  kUnknownResistanceUnit,      // {unit, header}
  kHeaderNoImpedance,
  kHeaderNoFrequency,
  kColumnsMissing,        // {fields, columns}
  kColumnsWithoutHeader,  // {fields}
  kEmptyField,
  kValuesBeyond,
};

}  // namespace antenna::rf
