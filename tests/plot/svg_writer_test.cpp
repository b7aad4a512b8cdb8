/*
 * Checks the SVG writer through its text output. Small figures are rendered to a string, which is
 * searched for exact fragments and, where the content is awkward, also run through an XML
 * well-formedness check. Because the fragments are literal, attribute order, spacing and number
 * format are part of what is tested. The escape table serves twice, once directly on escapeXml and
 * once as text items inside a complete figure.
 */
#include "plot/svg_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>
#include <string>

#include "tests/plot/xml_check.h"

namespace antenna::plot {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// "nan" or "inf" as a word of their own; the font list's names cannot hold them.
bool writesNonFinite(const std::string& svg) {
  std::string lower(svg);
  // The cast to unsigned char is required: passing a negative char, as UTF-8 bytes can be, to
  // tolower or isalpha is undefined behaviour.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* word : {"nan", "inf"}) {
    for (std::size_t at = lower.find(word); at != std::string::npos;
         at = lower.find(word, at + 1)) {
      // A letter on either side makes the match part of a longer word, so "dominant" does not
      // count although it contains "nan". The test at > 0 guards the read of the preceding
      // character.
      const bool before = at > 0 && std::isalpha(static_cast<unsigned char>(lower[at - 1]));
      const bool after =
          at + 3 < lower.size() && std::isalpha(static_cast<unsigned char>(lower[at + 3]));
      if (!before && !after) return true;
    }
  }
  return false;
}

Text text(std::string s, Point at = {10, 10}) {
  Text t;
  t.at = at;
  t.text = std::move(s);
  return t;
}

TEST(SvgWriter, MinimalFigureIsAStandaloneSvgDocument) {
  Figure f;
  f.width_px = 320;
  f.height_px = 200;
  f.title = "Smith chart";
  const std::string svg = toSvg(f);
  EXPECT_EQ(testing::xmlProblem(svg), "");
  // rfind with position 0 can match only at the very start, so this also proves that nothing
  // precedes the XML declaration.
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "
                      "xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"",
                      0),
            0u);
  EXPECT_NE(svg.find("width=\"320\" height=\"200\" viewBox=\"0 0 320 200\""), std::string::npos);
  EXPECT_NE(svg.find("<title>Smith chart</title>"), std::string::npos);
  EXPECT_NE(svg.find("sans-serif"), std::string::npos);
}

struct EscapeCase {
  const char* name;
  // A std::string can hold a NUL byte; such a case must pass its length, since construction from a
  // plain literal stops at the first NUL.
  std::string in;
  std::string out;
};

// Some literals are split because a hex escape takes in any hex digit that follows: "\xfe" and "b"
// written together would be read as one escape. Invalid bytes are replaced one for one, so the
// three bytes of the surrogate give three replacement characters.
const EscapeCase kEscapeCases[] = {
    {"markup characters", "R < 5 & X > 2", "R &lt; 5 &amp; X &gt; 2"},
    {"quotes", "\"Q\" and 'Za'", "&quot;Q&quot; and &apos;Za&apos;"},
    {"an attempted element", "</text><script>alert(1)</script>",
     "&lt;/text&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
    {"entity text stays text", "&amp; &#x3c;", "&amp;amp; &amp;#x3c;"},
    {"UTF-8 passes", "\u03a9 \u00b0 \u2212 \u5929\u7ebf", "\u03a9 \u00b0 \u2212 \u5929\u7ebf"},
    {"invalid UTF-8 replaced",
     std::string("a\xff\xfe"
                 "b\xc3"),
     "a\ufffd\ufffdb\ufffd"},
    {"overlong form replaced", std::string("\xc0\xbc"), "\ufffd\ufffd"},
    {"surrogate replaced", std::string("\xed\xa0\x80"), "\ufffd\ufffd\ufffd"},
    {"control characters replaced",
     std::string("a\x01"
                 "b\x1b"
                 "c",
                 5),
     "a\ufffdb\ufffdc"},
    {"NUL replaced", std::string("a\0b", 3), "a\ufffdb"},
    {"line breaks become spaces", "two\nlines\r\tx", "two lines  x"},
};

TEST(SvgWriter, EscapeTable) {
  for (const auto& c : kEscapeCases) EXPECT_EQ(escapeXml(c.in), c.out) << c.name;
}

TEST(SvgWriter, HostileTextStaysWellFormed) {
  Figure f;
  f.title = "</title><svg onload=\"x\">&";
  for (const auto& c : kEscapeCases) f.items.emplace_back(text(c.in));
  const std::string svg = toSvg(f);
  EXPECT_EQ(testing::xmlProblem(svg), "");
  // The escaped text still contains "script", but after &lt; and not after a real bracket, so
  // finding "<script" would mean that markup got through.
  EXPECT_EQ(svg.find("<script"), std::string::npos);
  // The title holds onload with a plain quote, which must come out as &quot; and so cannot match.
  EXPECT_EQ(svg.find("onload=\""), std::string::npos);
}

TEST(SvgWriter, NoNonFiniteNumberIsEverWritten) {
  Figure f;
  Path broken;
  broken.points = {{1, 1}, {2, 2}, {kNaN, 3}, {4, 4}, {5, kInf}, {6, 6}, {7, 7}};
  broken.stroke = Stroke{Color{0, 0, 0}, kNaN};  // an unusable width draws nothing
  f.items.emplace_back(broken);
  broken.stroke = Stroke{Color{0, 0, 0}, 1.5};
  f.items.emplace_back(broken);
  Path filled;
  filled.points = {{1, 1}, {kNaN, 2}, {3, 3}};
  filled.closed = true;
  // This green, written as #008000, is used by no other item, so its absence from the output shows
  // that the shape was dropped.
  filled.fill = Color{0, 128, 0};
  f.items.emplace_back(filled);
  f.items.emplace_back(Circle{{kNaN, 1}, 3, Stroke{}, kNoColor});
  f.items.emplace_back(Circle{{1, 1}, kInf, Stroke{}, kNoColor});
  f.items.emplace_back(text("x", {kInf, 1}));
  Text odd = text("rotated", {5, 5});
  // An unusable angle costs only the rotation, and the text must still appear. An unusable size,
  // as in the next item, removes the text altogether.
  odd.rotation_deg = kNaN;
  odd.size_px = 12;
  f.items.emplace_back(odd);
  Text sized = text("size", {5, 5});
  sized.size_px = kNaN;
  f.items.emplace_back(sized);
  const std::string svg = toSvg(f);
  EXPECT_FALSE(writesNonFinite(svg)) << svg;
  EXPECT_EQ(testing::xmlProblem(svg), "");
  // The stroked polyline is broken into its finite runs: 1-2, 4, 6-7; a lone
  // point draws nothing but starts no line either.
  EXPECT_NE(svg.find("d=\"M1 1 L2 2 M4 4 M6 6 L7 7\""), std::string::npos) << svg;
  // The filled shape with a hole in its outline is left out.
  EXPECT_EQ(svg.find("fill=\"#008000\""), std::string::npos);
  EXPECT_NE(svg.find(">rotated</text>"), std::string::npos);
  EXPECT_EQ(svg.find(">size</text>"), std::string::npos);
}

TEST(SvgWriter, NumbersCarryTwoDecimalsAtMost) {
  Figure f;
  Path p;
  // 100 / 3 is cut to 33.33, 2.5 gets no trailing zero, and -0.001 rounds to 0 without keeping its
  // minus sign.
  p.points = {{1.23456, -0.001}, {100.0 / 3, 2.5}};
  p.stroke = Stroke{Color{255, 0, 0, 128}, 1.25, Dash::Dashed};
  f.items.emplace_back(p);
  const std::string svg = toSvg(f);
  EXPECT_NE(svg.find("d=\"M1.23 0 L33.33 2.5\""), std::string::npos) << svg;
  // Alpha 128 of 255 is 0.50196, written with three decimals, so the limit of two does not extend
  // to opacity.
  EXPECT_NE(svg.find("stroke=\"#ff0000\" stroke-opacity=\"0.502\""), std::string::npos);
  EXPECT_NE(svg.find("stroke-dasharray=\"7.5,5\""), std::string::npos);
}

TEST(SvgWriter, TextAnchorsAndRotation) {
  Figure f;
  Text t = text("|Z| (\u03a9)", {12, 200});
  t.h = HAnchor::Middle;
  t.v = VAnchor::Top;
  t.rotation_deg = -90;
  t.bold = true;
  f.items.emplace_back(t);
  const std::string svg = toSvg(f);
  // The rotation names the text's own anchor point (12, 200) as its centre; without it SVG would
  // turn the text about the origin and move it elsewhere.
  EXPECT_NE(svg.find("text-anchor=\"middle\" dy=\"0.75em\" font-weight=\"bold\" "
                     "transform=\"rotate(-90 12 200)\">|Z| (\u03a9)</text>"),
            std::string::npos)
      << svg;
}

TEST(SvgWriter, UnusableSizeIsRefused) {
  Figure f;
  f.width_px = kNaN;
  EXPECT_THROW(toSvg(f), std::invalid_argument);
  // The width is made valid again first, so the second exception can come only from the height of
  // 0.
  f.width_px = 100;
  f.height_px = 0;
  EXPECT_THROW(toSvg(f), std::invalid_argument);
}

}  // namespace
}  // namespace antenna::plot
