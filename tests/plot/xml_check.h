/*
 * Reads the document in two passes: the first checks the encoding byte by byte, the second walks
 * tags and text with one index and a stack of open element names. The first problem found ends the
 * check and is returned. The second pass relies on the first: in valid UTF-8 every byte of a
 * longer character is 0x80 or above, so comparing single bytes with ASCII marks cannot hit the
 * middle of one. Markup beyond elements, comments and a leading declaration, such as a DOCTYPE or
 * CDATA section, is reported as a bad tag name.
 */
#pragma once
// A small well-formedness check of an XML document, enough to show that the
// SVG writer's output parses anywhere: one root element, tags that nest and
// close, quoted attributes without '<' and without repeats, only the five
// predefined and numeric entities, valid UTF-8 without control characters.
//   xmlProblem("<a x=\"1\"><b/></a>")  -> ""
//   xmlProblem("<a><b></a>")           -> "at 6: </a> closes <b>"
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace antenna::plot::testing {

inline std::string xmlProblem(std::string_view doc) {
  // Offsets count bytes from 0, not characters.
  auto at = [](std::size_t i, const std::string& what) {
    return "at " + std::to_string(i) + ": " + what;
  };
  // UTF-8 and characters XML 1.0 allows.
  for (std::size_t i = 0; i < doc.size();) {
    const auto b = static_cast<unsigned char>(doc[i]);
    // The lead byte gives the length: U+2212 is E2 88 92, so n is 3. Bytes 80 to C1 and F5 upwards
    // cannot start a character and give 0.
    std::size_t n = b < 0x80                 ? 1
                    : b >= 0xC2 && b <= 0xDF ? 2
                    : b >= 0xE0 && b <= 0xEF ? 3
                    : b >= 0xF0 && b <= 0xF4 ? 4
                                             : 0;
    // Comes before the loop that reads doc[i + k], which would otherwise run past the end on a
    // cut-off character.
    if (n == 0 || i + n > doc.size()) return at(i, "not UTF-8");
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(doc[i + k]) & 0xC0) != 0x80) return at(i, "not UTF-8");
    if (n == 1 && b < 0x20 && b != '\t' && b != '\n' && b != '\r')
      return at(i, "control character");
    i += n;
  }
  // Names are held to ASCII, narrower than XML itself allows.
  auto isNameStart = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
  };
  auto isName = [&](char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
  };
  // Leaves end on the ';' so that the caller can continue behind it.
  auto entityOk = [&](std::size_t amp, std::size_t& end) {
    end = doc.find(';', amp);
    if (end == std::string_view::npos) return false;
    const std::string_view name = doc.substr(amp + 1, end - amp - 1);
    if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos")
      return true;
    if (name.size() >= 2 && name[0] == '#') {
      // Only a lower-case x marks hexadecimal, as in XML; with "#X41" the X is taken for a digit
      // and refused.
      const bool hex = name[1] == 'x';
      const std::string_view digits = name.substr(hex ? 2 : 1);
      if (digits.empty()) return false;
      for (char c : digits)
        if (!(c >= '0' && c <= '9') && !(hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))))
          return false;
      return true;
    }
    return false;
  };

  std::size_t i = 0;
  // Accepted only at offset 0, so even a space in front makes the declaration a bad tag name.
  if (doc.substr(0, 5) == "<?xml") {
    i = doc.find("?>");
    if (i == std::string_view::npos) return "unterminated declaration";
    i += 2;
  }
  std::vector<std::string> open;
  // Stays true after the root closes, which is how a second root is told from the first.
  bool rootSeen = false;
  while (i < doc.size()) {
    if (doc[i] == '<') {
      if (doc.substr(i, 4) == "<!--") {
        const std::size_t end = doc.find("-->", i);
        if (end == std::string_view::npos) return at(i, "unterminated comment");
        i = end + 3;
        continue;
      }
      const bool closing = i + 1 < doc.size() && doc[i + 1] == '/';
      std::size_t k = i + (closing ? 2 : 1);
      if (k >= doc.size() || !isNameStart(doc[k])) return at(i, "bad tag name");
      const std::size_t nameStart = k;
      while (k < doc.size() && isName(doc[k])) ++k;
      const std::string name(doc.substr(nameStart, k - nameStart));
      if (closing) {
        while (k < doc.size() && (doc[k] == ' ' || doc[k] == '\n')) ++k;
        if (k >= doc.size() || doc[k] != '>') return at(k, "bad closing tag");
        // Only the innermost open element may close, so overlapping tags fail even when the name
        // is open further out.
        if (open.empty() || open.back() != name)
          return at(
              i, "</" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back() + ">"));
        open.pop_back();
        i = k + 1;
        continue;
      }
      if (open.empty() && rootSeen) return at(i, "second root element");
      rootSeen = true;
      std::set<std::string> attributes;
      for (;;) {
        // If k has not moved past white space, two attributes touch, as in x="1"y="2". The test
        // for the tag's end comes first because '>' and "/>" need no space before them.
        const std::size_t before = k;
        while (k < doc.size() && (doc[k] == ' ' || doc[k] == '\n' || doc[k] == '\t')) ++k;
        if (k >= doc.size()) return at(i, "unterminated tag");
        if (doc[k] == '>' || doc.substr(k, 2) == "/>") break;
        if (k == before) return at(k, "attributes must be separated by space");
        if (!isNameStart(doc[k])) return at(k, "bad attribute name");
        const std::size_t a = k;
        while (k < doc.size() && isName(doc[k])) ++k;
        const std::string attribute(doc.substr(a, k - a));
        if (!attributes.insert(attribute).second) return at(a, "repeated attribute " + attribute);
        if (k >= doc.size() || doc[k] != '=') return at(k, "attribute without value");
        ++k;
        if (k >= doc.size() || (doc[k] != '"' && doc[k] != '\'')) return at(k, "unquoted value");
        const char quote = doc[k++];
        // Looks for the same quote that opened the value, so the other kind may stand inside.
        const std::size_t end = doc.find(quote, k);
        if (end == std::string_view::npos) return at(k, "unterminated value");
        for (std::size_t v = k; v < end; ++v) {
          if (doc[v] == '<') return at(v, "'<' in an attribute value");
          std::size_t entityEnd = 0;
          if (doc[v] == '&' && !(entityOk(v, entityEnd) && entityEnd < end))
            return at(v, "bad entity");
        }
        k = end + 1;
      }
      if (doc[k] == '>') {
        open.push_back(name);
        i = k + 1;
      } else {
        // A self-closed element is never pushed, so it needs no closing tag; k + 2 steps over
        // "/>".
        i = k + 2;
      }
      continue;
    }
    if (open.empty() && doc[i] != ' ' && doc[i] != '\n' && doc[i] != '\r' && doc[i] != '\t')
      return at(i, "text outside the root element");
    if (doc[i] == '&') {
      std::size_t end = 0;
      if (!entityOk(i, end)) return at(i, "bad entity");
      i = end + 1;
      continue;
    }
    // A lone '>' is legal in text. The i >= 2 test keeps the unsigned i - 2 from wrapping round.
    if (doc[i] == '>' && i >= 2 && doc.substr(i - 2, 3) == "]]>") return at(i, "]]> in text");
    ++i;
  }
  if (!rootSeen) return "no root element";
  if (!open.empty()) return "<" + open.back() + "> is never closed";
  return {};
}

}  // namespace antenna::plot::testing
