/*
 * Turns a Figure into SVG text by appending to one string that the drawing helpers share. toSvg
 * checks the size, writes the header, the background and a group with the common font, then hands
 * the items in order to path, circle or text. Each of these decides whether its item can be drawn
 * before it appends anything, so a rejected item leaves no partial element behind. Numbers are
 * formatted by number, and the figure's strings pass through escapeXml, which relies on decode to
 * find malformed UTF-8.
 */
#include "plot/svg_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace antenna::plot {

// A const at namespace scope is local to its file by default; the extern declaration in the header
// is what makes this one visible elsewhere.
const char* const kSvgFontFamily =
    "'DejaVu Sans', 'Liberation Sans', Arial, Helvetica, 'Noto Sans CJK SC', "
    "'Microsoft YaHei', 'PingFang SC', sans-serif";

namespace {

bool finite(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Fixed decimals without trailing zeros; the caller has checked it is finite.
void number(std::string& out, double v, int decimals = 2) {
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  // Fixed notation of a huge value can outgrow the buffer: 1e100 with two decimals needs 104
  // characters. It is then written as 0.
  if (error != std::errc()) {
    out += '0';
    return;
  }
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  // Zeros are stripped only behind a decimal point, otherwise 100 with no decimals would shrink to
  // 1. 12.50 becomes 12.5, and 3.00 loses its point as well.
  if (text.find('.') != std::string_view::npos) {
    while (text.back() == '0') text.remove_suffix(1);
    if (text.back() == '.') text.remove_suffix(1);
  }
  // A small negative such as -0.001 rounds to -0.00 and is stripped to -0.
  if (text == "-0") text = "0";
  out += text;
}

void attribute(std::string& out, const char* name, double v, int decimals = 2) {
  out += ' ';
  out += name;
  out += "=\"";
  number(out, v, decimals);
  out += '"';
}

void colour(std::string& out, const char* name, Color c) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += ' ';
  out += name;
  out += "=\"#";
  for (std::uint8_t v : {c.r, c.g, c.b}) {
    out += kHex[v >> 4];
    out += kHex[v & 15];
  }
  out += '"';
  // Opacity goes into a separate attribute, since the hex form holds only red, green and blue. An
  // alpha of 128 gives 0.502.
  if (c.a != 255) {
    out += ' ';
    out += name;
    out += "-opacity=\"";
    number(out, c.a / 255.0, 3);
    out += '"';
  }
}

// An invisible fill has to be written as none because SVG fills shapes black by default. A missing
// stroke needs no attribute, as its default is none. Round caps go on solid lines only; on dashes
// they would reach into the gaps.
void paint(std::string& out, const Stroke& s, Color fill) {
  if (visible(fill))
    colour(out, "fill", fill);
  else
    out += " fill=\"none\"";
  if (!visible(s)) return;
  colour(out, "stroke", s.color);
  attribute(out, "stroke-width", s.width_px);
  const auto dashes = dashPattern_px(s);
  if (!dashes.empty()) {
    out += " stroke-dasharray=\"";
    for (std::size_t i = 0; i < dashes.size(); ++i) {
      if (i) out += ',';
      number(out, dashes[i]);
    }
    out += '"';
  } else {
    out += " stroke-linecap=\"round\"";
  }
}

void path(std::string& out, const Path& p) {
  if (!visible(p.stroke) && !visible(p.fill)) return;
  // The path data is collected apart from out, so the returns below can still drop the whole
  // shape.
  std::string d;
  std::size_t run = 0;
  std::size_t drawn = 0;
  for (const Point& q : p.points) {
    if (!finite(q)) {
      // A filled shape with a hole in its outline means nothing: leave it out.
      if (p.closed) return;
      // The next finite point starts a new subpath with M, so A, B, NaN, C, D becomes two separate
      // lines, A to B and C to D.
      run = 0;
      continue;
    }
    if (!d.empty()) d += ' ';
    d += run == 0 ? 'M' : 'L';
    number(d, q.x);
    d += ' ';
    number(d, q.y);
    ++run;
    ++drawn;
  }
  if (drawn < 2) return;
  if (p.closed) d += " Z";
  out += "<path d=\"";
  out += d;
  out += '"';
  paint(out, p.stroke, p.fill);
  out += "/>\n";
}

void circle(std::string& out, const Circle& c) {
  if (!finite(c.centre) || !std::isfinite(c.radius_px) || !(c.radius_px > 0)) return;
  if (!visible(c.stroke) && !visible(c.fill)) return;
  out += "<circle";
  attribute(out, "cx", c.centre.x);
  attribute(out, "cy", c.centre.y);
  attribute(out, "r", c.radius_px);
  paint(out, c.stroke, c.fill);
  out += "/>\n";
}

void text(std::string& out, const Text& t) {
  if (!finite(t.at) || !std::isfinite(t.size_px) || !(t.size_px > 0) || t.text.empty()) return;
  out += "<text";
  attribute(out, "x", t.at.x);
  attribute(out, "y", t.at.y);
  attribute(out, "font-size", t.size_px, 1);
  colour(out, "fill", t.color);
  if (t.h == HAnchor::Middle) out += " text-anchor=\"middle\"";
  if (t.h == HAnchor::End) out += " text-anchor=\"end\"";
  // The shift is in em, so it scales with the font size.
  if (const double shift = baselineShift_em(t.v); shift != 0) {
    out += " dy=\"";
    number(out, shift);
    out += "em\"";
  }
  if (t.bold) out += " font-weight=\"bold\"";
  if (std::isfinite(t.rotation_deg) && t.rotation_deg != 0) {
    out += " transform=\"rotate(";
    // The anchor is given as the pivot; without it SVG would rotate about the origin and move the
    // label away.
    number(out, t.rotation_deg);
    out += ' ';
    number(out, t.at.x);
    out += ' ';
    number(out, t.at.y);
    out += ")\"";
  }
  out += '>';
  out += escapeXml(t.text);
  out += "</text>\n";
}

// The length of the UTF-8 sequence starting at s[i] and its code point, or 0
// when it is not a well-formed sequence (overlong forms and surrogates too).
std::size_t decode(std::string_view s, std::size_t i, std::uint32_t& c) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    c = b0;
    return 1;
  }
  std::size_t n = 0;
  std::uint32_t min = 0;
  // The lead byte sets the length, its payload bits and the smallest code point that length may
  // encode. 0x80 to 0xC1 and 0xF5 upwards cannot start a valid sequence.
  if (b0 >= 0xC2 && b0 <= 0xDF)
    n = 2, c = b0 & 0x1Fu, min = 0x80;
  else if (b0 >= 0xE0 && b0 <= 0xEF)
    n = 3, c = b0 & 0x0Fu, min = 0x800;
  else if (b0 >= 0xF0 && b0 <= 0xF4)
    n = 4, c = b0 & 0x07u, min = 0x10000;
  else
    return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: CE A9 gives 0x0E, then 0x3A9, the Greek capital omega.
    c = (c << 6) | (b & 0x3Fu);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string escapeXml(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    std::uint32_t c = 0;
    const std::size_t n = decode(s, i, c);
    if (n == 0) {
      out += "\uFFFD";
      // Only one byte is skipped, so decoding resumes at the next possible lead byte and valid
      // text after a broken sequence survives.
      ++i;
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      case '\t':
      case '\n':
      case '\r':
        out += ' ';
        break;
      default:
        // Tabs and line breaks were handled above, so the first test meets only the other control
        // characters.
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF || (c >= 0x7F && c <= 0x9F))
          out += "\uFFFD";
        else
          out.append(s.substr(i, n));
    }
    i += n;
  }
  return out;
}

std::string toSvg(const Figure& figure) {
  const double w = figure.width_px, h = figure.height_px;
  // The negated comparisons also reject zero and negative sizes, before any output is built.
  if (!std::isfinite(w) || !std::isfinite(h) || !(w > 0) || !(h > 0))
    throw std::invalid_argument("figure size must be positive and finite");
  std::string out;
  out.reserve(64 * 1024);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
  attribute(out, "width", w);
  attribute(out, "height", h);
  // The viewBox repeats the width and height, so one user unit equals one pixel and item
  // coordinates need no scaling.
  out += " viewBox=\"0 0 ";
  number(out, w);
  out += ' ';
  number(out, h);
  out += "\">\n";
  if (!figure.title.empty()) out += "<title>" + escapeXml(figure.title) + "</title>\n";
  out += "<rect x=\"0\" y=\"0\"";
  attribute(out, "width", w);
  attribute(out, "height", h);
  colour(out, "fill", figure.background);
  out += "/>\n<g font-family=\"";
  out += escapeXml(kSvgFontFamily);
  out += "\" stroke-linejoin=\"round\">\n";
  // SVG paints in document order, so later items cover earlier ones and the background has to come
  // first.
  for (const Item& item : figure.items) {
    if (const auto* p = std::get_if<Path>(&item))
      path(out, *p);
    else if (const auto* c = std::get_if<Circle>(&item))
      circle(out, *c);
    else if (const auto* t = std::get_if<Text>(&item))
      text(out, *t);
  }
  out += "</g>\n</svg>\n";
  return out;
}

}  // namespace antenna::plot
