// One table of measurement files as instruments and people leave them: each
// row names what it exercises and gives the points it must read as, with the
// warnings, or the exact error. The same rows are the measurement fuzzer's
// seeds (fuzz/corpus-measurement/), kept equal to the table by the last test.
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/measurement_seed_names.h"
#include "rf/measurement_reader.h"

namespace antenna::rf {
namespace {

using namespace std::string_literals;

// Names of kMeasurementFuzzNames, by what they make of a file.
enum NameIndex : std::size_t {
  // The values index fuzz::kMeasurementFuzzNames and must follow that array's order. This name has
  // no extension, so the contents decide what the file is: the 9-number row is refused as a
  // two-port for its data line.
  kSniffed = 0,  // "data"
  kS1p = 1,      // "coil.s1p"
  // The name alone makes the file a two-port, so it is refused unless the row sets s11.
  kS2p = 2,      // "amp.s2p"
  // The name asks for a table, but a Touchstone option line at the top of the file overrules it,
  // with a warning.
  kCsv = 3,      // "sweep.csv"
  kTxt = 4,      // "sweep.txt"
  // Refused for its name, although the row's data line holds a one-port's three numbers.
  kS4p = 5,      // "four.s4p"
  // Index 6 is skipped here; the row "name in capitals" gives it as a plain number.
  kDat = 7,      // "meter.dat"
};

// One expected point, in Hz and ohms whatever the file's units and normalisation: under "# MHz Z
// RI R 50" the line "13.56 0.02 1.2" must become {13.56e6, 1, 60}, as 0.02 x 50 = 1 and 1.2 x 50 =
// 60.
struct Point {
  double f_Hz;
  double R_ohm;
  double X_ohm;
};

// Rows fill this by position, so the order of the fields is part of the table. The last three have
// defaults, which lets a refused row end at its error.
struct UntidyFile {
  // Also the source of the test's name and of the seed's file name, by way of seedName. It must
  // stay unique once case and punctuation are dropped, and renaming a row renames its seed file.
  std::string what;
  // An index into fuzz::kMeasurementFuzzNames, see NameIndex. It must stay below 8, because
  // seedBytes adds 8 to it to record s11.
  std::size_t name;
  // Handed to readMeasurement as its last argument: whether the S11 of a two-port is asked for.
  bool s11;
  // The file's bytes. A literal holding a NUL needs the s suffix, since a conversion from const
  // char* would end at the first NUL and the row would test a shorter file.
  std::string text;
  std::string error;  // the exact message; empty when the file reads
  // In the order the reader returns them, which is by frequency: the row with lines for 3, 1 and 2
  // Hz lists 1, 2, 3.
  std::vector<Point> points = {};
  // Compared whole and in order, so a row that reads and lists none also states that the reader
  // has nothing to remark.
  std::vector<std::string> warnings = {};
  // The reference the reader must report, 50 ohm also for the tables, which name none. A version
  // 2.0 [Reference] wins over the option line's R: with R 50 and [Reference] 75 the row expects
  // 75.
  double R_ref_ohm = 50;
};

// A function rather than a global, so the table is built on the first call, whichever of the
// parameterised suite and the seed test makes it. Both then walk the same rows, and the reference
// stays valid to the end of the program.
const std::vector<UntidyFile>& untidyFiles() {
  // Positions in messages count lines and columns from 1; a missing value is reported one past the
  // end of its line, so "13.56 0.02", 10 characters long, gives 2:11. Expected impedances are
  // worked by hand: S11 = 0.5 against 50 ohm is 50 x 1.5 / 0.5 = 150, S11 = 3 is 50 x 4 / -2 =
  // -100, y = 0.5 normalised to 25 ohm is 0.02 S or 50 ohm, and 1 uH at 1 MHz is 2 pi = 6.283 ohm.
  static const std::vector<UntidyFile> files = {
      // ---------------------------------------------------------- Touchstone that reads
      {"spaces before the option line",
       kS1p,
       false,
       "   # MHz Z RI R 50\n13.56 0.02 1.2\n",
       "",
       {{13.56e6, 1, 60}}},
      {"option line repeated, the first holds",
       kS1p,
       false,
       "# MHz Z RI R 50\n  # GHz S MA R 75\n13.56 0.02 1.2\n",
       "",
       {{13.56e6, 1, 60}},
       {"coil.s1p:2:3: a second option line, ignored: line 1's holds"}},
      {"option tokens in any order and case",
       kS1p,
       false,
       "#r 25 ri z mHz\n13.56 2 -0.5\n",
       "",
       {{13.56e6, 50, -12.5}},
       {},
       25},
      {"comments after data and on lines of their own",
       kS1p,
       false,
       "! exported by a VNA\n# MHz Z RI R 50 ! normalised to 50\n13.56 0.02 1.2 ! the carrier\n"
       "14 0.04 1.3!no space\n! end\n",
       "",
       {{13.56e6, 1, 60}, {14e6, 2, 65}}},
      {"frequencies out of order are sorted",
       kS1p,
       false,
       "# Hz Z RI R 1\n3 3 30\n1 1 10\n2 2 20\n",
       "",
       {{1, 1, 10}, {2, 2, 20}, {3, 3, 30}},
       {"coil.s1p:3:1: frequencies out of order (below line 2's); the points are sorted"},
       1},
      {"tabs and CRLF",
       kS1p,
       false,
       "#\tMHz\tZ\tRI\tR\t50\r\n13.56\t0.02\t1.2\r\n\t14\t0.04\t1.3\r\n",
       "",
       {{13.56e6, 1, 60}, {14e6, 2, 65}}},
      {"line ends of a lone CR",
       kS1p,
       false,
       "# MHz Z RI R 50\r13.56 0.02 1.2\r14 0.04 1.3",
       "",
       {{13.56e6, 1, 60}, {14e6, 2, 65}}},
      {"no option line: GHz S MA R 50",
       kS1p,
       false,
       "0.01356 0 0\n0.02 1 90\n",
       "",
       {{13.56e6, 50, 0}, {20e6, 0, 50}}},
      {"passive data with |S11| > 1 kept and noted",
       kS1p,
       false,
       "# MHz S RI R 50\n13 3 0\n13.56 0.5 0\n",
       "",
       {{13e6, -100, 0}, {13.56e6, 150, 0}},
       {"coil.s1p:2:1: 1 of 2 points have |S11| > 1 against 50 ohm (Re Z < 0, not passive); "
        "kept as read"}},
      {"last line without a newline",
       kS1p,
       false,
       "# MHz Z RI R 50\n13.56 0.02 1.2",
       "",
       {{13.56e6, 1, 60}}},
      {"non-ASCII bytes in comments",
       kS1p,
       false,
       "! Spule gemessen, 50 \xCE\xA9, \xB5H \xFF\n# MHz Z RI R 50 ! \xE2\x84\xA6\n"
       "13.56 0.02 1.2 ! gr\xC3\xBC\xC3\x9F\n",
       "",
       {{13.56e6, 1, 60}}},
      {"UTF-8 byte order mark",
       kS1p,
       false,
       "\xEF\xBB\xBF# MHz Z RI R 50\n13.56 0.02 1.2\n",
       "",
       {{13.56e6, 1, 60}}},
      {"name in capitals", 6, false, "# MHz Z RI R 50\n13.56 0.02 1.2\n", "", {{13.56e6, 1, 60}}},
      {"DB with angles in degrees",
       kS1p,
       false,
       "# kHz S DB R 50\n13560 0 90\n14000 -6.0205999132796239 0\n",
       "",
       {{13.56e6, 0, 50}, {14e6, 150, 0}}},
      {"MA at half a turn",
       kS1p,
       false,
       "# MHz S MA R 50\n13.56 0.5 180\n",
       "",
       {{13.56e6, 50.0 / 3, 0}}},
      {"Y normalised to R in 1.x",
       kS1p,
       false,
       "# MHz Y RI R 25\n13.56 0.5 0\n",
       "",
       {{13.56e6, 50, 0}},
       {},
       25},
      {"version 2.0 keywords, Z in ohms",
       kS1p,
       false,
       "[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 2\n"
       "[Reference] 75\n[Network Data]\n13.56 1 60\n14 1.1 62\n[End]\n",
       "",
       {{13.56e6, 1, 60}, {14e6, 1.1, 62}},
       {},
       75},
      {"version 2.0 Y in siemens, keywords in any case, reference on its own line",
       kS1p,
       false,
       "[version] 2.0\n# MHz Y RI\n[NUMBER OF  PORTS] 1\n[Number of Frequencies] 1\n[Reference]\n"
       "75\n[Matrix Format] Full\n[Network Data]\n13.56 0.02 0\n[END]\n",
       "",
       {{13.56e6, 50, 0}},
       {},
       75},
      {"version 2.1 information block skipped",
       kS1p,
       false,
       "[Version] 2.1\n# MHz Z RI\n[Number of Ports] 1\n[Begin Information]\n[Manufacturer] any\n"
       "[End Information]\n[Number of Frequencies] 1\n[Network Data]\n13.56 1 60\n[End]\n",
       "",
       {{13.56e6, 1, 60}}},
      {"text after [End] not read",
       kS1p,
       false,
       "[Version] 2.0\n# MHz Z RI\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
       "[Network Data]\n13.56 1 60\n[End]\nanything at all\n",
       "",
       {{13.56e6, 1, 60}}},
      {"version 2.0 without [End]",
       kS1p,
       false,
       "[Version] 2.0\n# MHz Z RI\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
       "[Network Data]\n13.56 1 60\n",
       "",
       {{13.56e6, 1, 60}},
       {"coil.s1p: no [End] line: the file may have been cut short"}},
      {"two-port S11 on request, 1.x noise block skipped",
       kS2p,
       true,
       "# MHz S RI R 50\n13.56 0.5 0 0.1 0 0.1 0 0.2 0\n14 0.25 0 0 0 0 0 0 0\n13 1.5 0.6 0 0.3\n",
       "",
       {{13.56e6, 150, 0}, {14e6, 250.0 / 3, 0}},
       {"amp.s2p:4:1: the noise parameters from here on are not read"}},
      {"two-port S11 on request, version 2.0",
       kS2p,
       true,
       "[Version] 2.0\n# MHz S RI\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
       "[Number of Frequencies] 1\n[Number of Noise Frequencies] 1\n[Reference] 50 75\n"
       "[Network Data]\n13.56 0.5 0 0.1 0 0.1 0 0.2 0\n[Noise Data]\n13.56 1.5 0.6 0 0.3\n[End]\n",
       "",
       {{13.56e6, 150, 0}},
       {"amp.s2p:10:1: the noise parameters are not read"}},
      // ----------------------------------------------------------- Touchstone refused
      {"frequency repeated", kS1p, false,
       "# MHz Z RI\n13.56 0.02 1.2\n14 0.02 1.3\n13.56 0.03 1.2\n",
       "coil.s1p:4:1: the frequency of line 2 again: each frequency is measured once"},
      {"frequency repeated in another spelling", kS1p, false,
       "# kHz Z RI\n13560 0.02 1.2\n1.356e4 0.03 1.2\n",
       "coil.s1p:3:1: the frequency of line 2 again: each frequency is measured once"},
      {"missing value", kS1p, false, "# MHz Z RI\n13.56 0.02\n",
       "coil.s1p:2:11: missing value: a one-port line has 3 numbers (frequency and one pair), "
       "this one 2"},
      {"non-number", kS1p, false, "# MHz Z RI\n13.56 0.02 1,2\n",
       "coil.s1p:2:12: '1,2' is not a number"},
      {"unknown unit", kS1p, false, "# THz Z RI\n13.56 0.02 1.2\n",
       "coil.s1p:1:3: unknown frequency unit 'THz': Hz, kHz, MHz or GHz"},
      {"unknown parameter", kS1p, false, "# MHz T RI\n13.56 0.02 1.2\n",
       "coil.s1p:1:7: unknown parameter 'T': S, Y or Z"},
      {"unknown format", kS1p, false, "# MHz S XY\n",
       "coil.s1p:1:9: unknown option 'XY': the option line takes a unit (Hz, kHz, MHz, GHz), a "
       "parameter (S, Y, Z), a format (DB, MA, RI) and R with the reference resistance"},
      {"H parameters", kS1p, false, "# MHz H RI\n13.56 1 0\n",
       "coil.s1p:1:7: H parameters are hybrid parameters of a two-port: they give no one-port "
       "impedance; S, Y or Z data do"},
      {"unit given twice", kS1p, false, "# MHz S RI kHz\n",
       "coil.s1p:1:12: the option line gives the frequency unit twice"},
      {"R without its value", kS1p, false, "# MHz S RI R\n13.56 0 0\n",
       "coil.s1p:1:13: R needs the reference resistance after it"},
      {"R of zero", kS1p, false, "# MHz S RI R 0\n13.56 0 0\n",
       "coil.s1p:1:14: the reference resistance must be above 0 ohm"},
      {"two-port line in a one-port file", kS1p, false,
       "# MHz S RI\n13.56 0.5 0 0.1 0 0.1 0 0.2 0\n",
       "coil.s1p:2:13: a one-port line has 3 numbers (frequency and one pair); this one has 9, as "
       "a "
       "two-port file's"},
      {"two-port named .s2p, S11 not asked for", kS2p, false,
       "# MHz S RI\n13.56 0.5 0 0.1 0 0.1 0 0.2 0\n",
       "amp.s2p:2:1: not one-port: the file's name says a two-port file; its S11 is read only "
       "when asked for (port 2 then terminated in its reference)"},
      {"two-port found by its 9 numbers", kSniffed, false,
       "# MHz S RI\n13.56 0.5 0 0.1 0 0.1 0 0.2 0\n",
       "data:2:1: not one-port: a two-port file; its S11 is read only when asked for (port 2 "
       "then terminated in its reference)"},
      {"two ports in version 2.0", kS1p, false, "[Version] 2.0\n# MHz S RI\n[Number of Ports] 2\n",
       "coil.s1p:3:19: not one-port: a two-port file; its S11 is read only when asked for (port "
       "2 then terminated in its reference)"},
      {"four ports by the name", kS4p, false, "# MHz S RI\n13.56 0 0\n",
       "four.s4p:2:1: not one-port: the file's name says a 4-port file"},
      {"empty file", kS1p, false, "", "coil.s1p: the file is empty"},
      {"blank lines only", kS1p, false, "  \n\t\r\n", "coil.s1p: the file is empty"},
      {"comments and options only", kS1p, false, "! nothing\n# MHz S RI\n",
       "coil.s1p: the file holds no data points"},
      {"binary garbage", kS1p, false,
       "\x7F"
       "ELF\x02\x01\x01\0\0\0\0"s,
       "coil.s1p:1:1: byte 0x7F is not text: this is not a measurement file"},
      {"NUL byte in data", kS1p, false, "# MHz S RI\n13.56 0\0 0\n"s,
       "coil.s1p:2:8: byte 0x00 is not text: this is not a measurement file"},
      {"UTF-16 text", kS1p, false, "\xFF\xFE#\0 \0M\0"s,
       "coil.s1p:1:1: the file is UTF-16 text: save it as UTF-8 or plain ASCII"},
      {"line too long", kS1p, false, "! " + std::string(70000, 'x') + "\n13.56 0 0\n",
       "coil.s1p:1: the line is longer than 65536 bytes: this is not a measurement text"},
      {"inf token", kS1p, false, "# MHz S RI\n13.56 inf 0\n",
       "coil.s1p:2:7: 'inf' is not a finite number"},
      {"nan token", kS1p, false, "# MHz S RI\n13.56 0 NaN\n",
       "coil.s1p:2:9: 'NaN' is not a finite number"},
      {"huge number", kS1p, false, "# MHz S RI\n13.56 1e999 0\n",
       "coil.s1p:2:7: '1e999' is beyond the range of a double"},
      {"sign twice", kS1p, false, "# MHz S RI\n13.56 +-0.5 0\n",
       "coil.s1p:2:7: '+-0.5' is not a number"},
      {"impedance beyond a double once scaled by R", kS1p, false,
       "# MHz Z RI R 50\n13.56 1e308 0\n",
       "coil.s1p:2:7: the impedance is beyond the range of a double"},
      {"S11 = 1, an open", kS1p, false, "# MHz S MA\n13.56 1 0\n",
       "coil.s1p:2:7: S11 = 1, an open circuit, has no finite impedance"},
      {"negative frequency", kS1p, false, "# MHz S RI\n-13.56 0 0\n",
       "coil.s1p:2:1: a frequency cannot be negative"},
      {"option line after data", kS1p, false, "13.56 0 0\n# MHz S RI\n",
       "coil.s1p:2:1: the option line comes after the data of line 1, which it would change"},
      {"keyword in a 1.x file", kS1p, false, "# MHz S RI\n[Number of Ports] 1\n",
       "coil.s1p:2:1: [Number of Ports] belongs to a version 2.0 file, which starts with [Version] "
       "2.0"},
      {"unknown version", kS1p, false, "[Version] 3.0\n",
       "coil.s1p:1:11: version '3.0' is not known: this reader knows 1.x (no [Version] line), 2.0 "
       "and 2.1"},
      {"unknown keyword", kS1p, false, "[Version] 2.0\n[Number of Ports] 1\n[Colour] red\n",
       "coil.s1p:3:1: unknown keyword '[Colour]'"},
      {"fewer points than announced", kS1p, false,
       "[Version] 2.0\n# MHz Z RI\n[Number of Ports] 1\n[Number of Frequencies] 3\n"
       "[Network Data]\n13.56 1 60\n14 1 62\n[End]\n",
       "coil.s1p:4:25: [Number of Frequencies] is 3, the data hold 2"},
      {"more points than announced", kS1p, false,
       "[Version] 2.0\n# MHz Z RI\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
       "[Network Data]\n13.56 1 60\n14 1 62\n[End]\n",
       "coil.s1p:7:1: more points than the 1 of [Number of Frequencies] (line 4)"},
      {"data before [Network Data]", kS1p, false, "[Version] 2.0\n[Number of Ports] 1\n13.56 0 0\n",
       "coil.s1p:3:1: data before [Network Data]"},
      {"noise data in a one-port", kS1p, false,
       "[Version] 2.0\n[Number of Ports] 1\n[Number of Noise Frequencies] 2\n",
       "coil.s1p:3:1: noise data belong to two-port files, not to a one-port"},
      {"mixed-mode order", kS1p, false,
       "[Version] 2.0\n[Number of Ports] 1\n[Mixed-Mode Order] D2,1\n",
       "coil.s1p:3:1: mixed-mode data describe pairs of ports, not a one-port"},
      {"information block never closed", kS1p, false,
       "[Version] 2.1\n# MHz Z RI\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
       "[Network Data]\n13.56 1 60\n[Begin Information]\n",
       "coil.s1p:7: [Begin Information] has no [End Information]"},
      {"frequency count beyond the limit", kS1p, false,
       "[Version] 2.0\n[Number of Ports] 1\n[Number of Frequencies] 1000001\n",
       "coil.s1p:3:25: 1000001 frequencies, over the limit of 1000000"},
      // --------------------------------------------------------------- tables that read
      {"table: header with units, commas",
       kCsv,
       false,
       "Frequency (MHz),R (ohm),X (ohm)\n13.56,1.2,60.1\n14,1.3,62\n",
       "",
       {{13.56e6, 1.2, 60.1}, {14e6, 1.3, 62}}},
      {"table: semicolons and decimal commas",
       kCsv,
       false,
       "Freq [Hz];R(ohm);X(ohm)\n13560000;1,2;60,1\n",
       "",
       {{13.56e6, 1.2, 60.1}}},
      {"table: tabs and CRLF, no header, sniffed",
       kTxt,
       false,
       "13560000\t1.2\t60.1\r\n14000000\t1.3\t62\r\n",
       "",
       {{13.56e6, 1.2, 60.1}, {14e6, 1.3, 62}}},
      {"table: preamble, quoted header, scaled units",
       kDat,
       false,
       "Impedance sweep\nStart,1 MHz\n\"Frequency [kHz]\",\"Rs [mOhm]\",\"Xs [kOhm]\"\n"
       "13560,1200,0.0601\n",
       "",
       {{13.56e6, 1.2, 60.1}}},
      {"table: |Z| and phase",
       kCsv,
       false,
       "f/kHz, |Z| (kohm), theta (deg)\n13560, 0.1, 90\n",
       "",
       {{13.56e6, 0, 100}}},
      {"table: Ls and Rs",
       kCsv,
       false,
       "Freq(Hz),Ls(uH),Rs(ohm)\n1000000,1,0.5\n",
       "",
       {{1e6, 0.5, 6.283185307179586}}},
      {"table: columns picked by name among others",
       kCsv,
       false,
       "Freq (MHz),Cs (pF),X (ohm),R (ohm),Q\n13.56,100,60.1,1.2,50\n",
       "",
       {{13.56e6, 1.2, 60.1}}},
      {"table: header naming no pair",
       kCsv,
       false,
       "Frequency (Hz),first,second\n1,2,3\n",
       "",
       {{1, 2, 3}},
       {"sweep.csv:1:16: the header names no R and X: the columns are read as frequency, R, X"}},
      {"table: a Touchstone file named .csv",
       kCsv,
       false,
       "# MHz Z RI R 50\n13.56 0.02 1.2\n",
       "",
       {{13.56e6, 1, 60}},
       {"sweep.csv: read as Touchstone, as its first line says, not as a table"}},
      // --------------------------------------------------------------- tables refused
      {"table: unknown unit", kCsv, false, "Frequency (THz),R,X\n1,2,3\n",
       "sweep.csv:1:1: unknown unit 'THz' in 'Frequency (THz)': Hz, kHz, MHz or GHz"},
      {"table: not an impedance", kCsv, false, "Frequency (Hz),Cp,D\n1,2,3\n",
       "sweep.csv:1:1: the header names no impedance: it needs R and X (Re, Im), |Z| and phase, "
       "or Rs and Ls columns"},
      {"table: missing value", kCsv, false, "Freq,R,X\n1,2\n",
       "sweep.csv:2:4: missing value: 2 of the 3 columns"},
      {"table: empty field", kCsv, false, "1,,3\n", "sweep.csv:1:3: missing value: an empty field"},
      {"table: text after the data", kCsv, false, "1,2,3\nend of data\n",
       "sweep.csv:2:1: 'end' is not a number"},
      {"table: four columns without a header", kCsv, false, "1,2,3,4\n",
       "sweep.csv:1:7: 4 columns and no header naming them: without a header a line holds the "
       "frequency in Hz, R and X in ohms"},
      {"table: frequency repeated", kCsv, false, "1,2,3\n1,2,3\n",
       "sweep.csv:2:1: the frequency of line 1 again: each frequency is measured once"},
  };
  return files;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UntidyFile. Without it a failing row would be printed as a dump of the object's bytes instead of
// its label.
void PrintTo(const UntidyFile& file, std::ostream* out) {
  *out << file.what;
}

// Turns a label into a file name of lower-case letters, digits and single dashes: "table: |Z| and
// phase" becomes "table-z-and-phase". Different labels can fall together here, which the seed test
// checks for.
std::string seedName(const std::string& what) {
  std::string out;
  for (char c : what) {
    // Plain ASCII ranges instead of std::isalnum, which depends on the locale and is undefined for
    // a negative char.
    const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    const bool upper = c >= 'A' && c <= 'Z';
    if (keep || upper) {
      // The arithmetic is done in int, so the cast brings it back to char: 'T' - 'A' + 'a' is 't'.
      out += upper ? static_cast<char>(c - 'A' + 'a') : c;
    } else if (!out.empty() && out.back() != '-') {
      // Reached only after a letter or digit, so a run such as ": |" leaves one dash and a label
      // that starts with punctuation leaves none in front.
      out += '-';
    }
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  // Empty if the label holds no ASCII letter or digit, which would serve neither as a file name
  // nor as a test name; a new row needs at least one.
  return out;
}

// The layout of a seed: one leading character for the name and the s11 flag, then the file's bytes
// unchanged, NULs included. Changing it changes the seeds of the whole table, which must then be
// written anew.
std::string seedBytes(const UntidyFile& file) {
  // kS1p without s11 gives '1'; kS2p with s11 gives '0' + 2 + 8, which is ':' in ASCII. A name
  // index of 8 without s11 would give the same character as index 0 with it.
  return static_cast<char>('0' + file.name + (file.s11 ? 8 : 0)) + file.text;
}

// Holds no state; it exists so that TEST_P can receive the rows as parameters.
class UntidyMeasurement : public testing::TestWithParam<UntidyFile> {};

// A row takes one of two paths: with an error text the file must be refused with just that
// message, otherwise its points, warnings and reference must all agree.
TEST_P(UntidyMeasurement, ReadsAsExpected) {
  const UntidyFile& file = GetParam();
  // The name does more than pick the format: the reader puts it in front of its messages, as in
  // "coil.s1p:2:11:". A name altered in the array therefore alters the texts the rows expect.
  const std::string_view name = fuzz::kMeasurementFuzzNames[file.name];
  const MeasurementResult result =
      readMeasurement(file.text, name, MeasurementFormat::FromName, file.s11);
  // The error text alone selects this path; points or warnings given in such a row would not be
  // looked at.
  if (!file.error.empty()) {
    // The streamed text is evaluated only when the assertion fails, that is when the file did read
    // and there is a measurement to count points in.
    ASSERT_FALSE(result.ok()) << "read " << result.measurement->points.size() << " points";
    // The whole message is compared, position included, so a reader that finds the right fault at
    // the wrong column fails too.
    EXPECT_EQ(result.error.message(), file.error);
    return;
  }
  // Must be an ASSERT: it leaves the test before the next line dereferences a measurement that a
  // refused file does not have.
  ASSERT_TRUE(result.ok()) << result.error.message();
  const Measurement& m = *result.measurement;
  // Also an ASSERT, because the loop indexes file.points by the positions of m.points and would
  // run past its end if the reader returned more.
  ASSERT_EQ(m.points.size(), file.points.size());
  // Points are matched by position and not looked up by frequency, so this checks the sorting as
  // well.
  for (std::size_t i = 0; i < m.points.size(); ++i) {
    const Point& want = file.points[i];
    const std::complex<double> Z(want.R_ohm, want.X_ohm);
    // Relative, to allow for the rounding of the unit scaling: about 1.4e-5 Hz at 13.56 MHz.
    EXPECT_NEAR(m.points[i].f_Hz, want.f_Hz, 1e-12 * want.f_Hz) << "point " << i;
    // The distance in the complex plane is held against |Z|, not R and X each against itself,
    // since an expected part may be 0. For 0 dB at 90 deg, expected as 0 + j50, the cosine need
    // not come out as exactly 0, and 5e-11 ohm is allowed. A row expecting Z = 0 would have no
    // tolerance at all.
    EXPECT_LE(std::abs(m.points[i].Z_ohm - Z), 1e-12 * std::abs(Z))
        << "point " << i << ": " << m.points[i].Z_ohm << " for " << Z;
  }
  EXPECT_EQ(m.warnings, file.warnings);
  // Exact equality is enough, as the rows expect the reference just as the file writes it, or the
  // default of 50, with no arithmetic in between.
  EXPECT_EQ(m.R_ref_ohm, file.R_ref_ohm);
}

// Makes one test of each row, with a name such as
// Table/UntidyMeasurement.ReadsAsExpected/frequency_repeated, so that a single row can be picked
// with --gtest_filter.
INSTANTIATE_TEST_SUITE_P(Table, UntidyMeasurement, testing::ValuesIn(untidyFiles()),
                         [](const testing::TestParamInfo<UntidyFile>& info) {
                           // GoogleTest takes only letters, digits and underscores in a
                           // parameter's name and wants the names distinct. seedName yields no
                           // underscores of its own, so swapping the dashes for them cannot make
                           // two different names equal.
                           std::string name = seedName(info.param.what);
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// The fuzzer starts from these rows. ANTENNA_WRITE_MEASUREMENT_SEEDS=1 in the
// environment writes them anew (after the table changed); otherwise each
// committed seed must be its row, byte for byte.
TEST(UntidyMeasurementSeeds, AreTheRowsOfTheTable) {
  // In write mode this directory is deleted with all it holds, so nothing but the seeds may be
  // kept in it.
  const std::filesystem::path corpus =
      std::filesystem::path(ANTENNA_SOURCE_DIR) / "fuzz" / "corpus-measurement";
  // Only the variable's presence counts: set to 0 or to nothing, it still asks for writing.
  const bool write = std::getenv("ANTENNA_WRITE_MEASUREMENT_SEEDS") != nullptr;
  if (write) {
    // Starting from nothing removes the seeds of rows that were renamed or dropped; left behind,
    // they would make the count at the end fail.
    std::filesystem::remove_all(corpus);
    // Needed because remove_all takes the directory itself along with its contents.
    std::filesystem::create_directories(corpus);
  }
  // The seed names met so far, to find duplicates and to give the number of files expected at the
  // end.
  std::vector<std::string> names;
  for (const UntidyFile& file : untidyFiles()) {
    const std::string name = seedName(file.what);
    // Checked before the file is touched: of two rows with one name, the second would overwrite
    // the first one's seed when writing. In write mode the old corpus is already gone by now, so
    // after a failure here the writing has to be run again.
    ASSERT_TRUE(std::find(names.begin(), names.end(), name) == names.end()) << name;
    names.push_back(name);
    if (write) {
      // Binary, because text mode on Windows would turn \n into \r\n and spoil the rows about line
      // ends. The temporary stream is closed at the end of the statement, so the file is complete
      // before it is counted below.
      std::ofstream(corpus / name, std::ios::binary) << seedBytes(file);
      // Nothing to compare just after writing, but the count after the loop still runs.
      continue;
    }
    std::ifstream in(corpus / name, std::ios::binary);
    // An ASSERT, so the first missing seed ends the test and names the remedy.
    ASSERT_TRUE(in) << (corpus / name).string()
                    << " is missing: run rf_tests with ANTENNA_WRITE_MEASUREMENT_SEEDS=1";
    // The parentheses around the first iterator keep this from being parsed as the declaration of
    // a function. Stream-buffer iterators do not skip white space, so blanks, line ends and NULs
    // all arrive.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An EXPECT, so that one run lists the seeds that differ up to the first one missing.
    EXPECT_EQ(bytes, seedBytes(file)) << name << " differs from its row";
  }
  // The loop above looked up a file for each row under distinct names, so an equal count is enough
  // to show that the directory holds nothing else.
  std::size_t committed = 0;
  // Counts entries of any kind, so a subdirectory or a stray editor file fails the test as well.
  // Only their number matters, hence the unused loop variable.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(corpus))
    ++committed;
  // After writing, this confirms instead that as many files arrived as the table has rows.
  EXPECT_EQ(committed, names.size()) << "a seed without a row in the table";
}

}  // namespace
}  // namespace antenna::rf
