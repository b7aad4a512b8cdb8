/*
 * Decides what the link labels open and say. describeLink keeps a configured site as the target
 * and shortens it to its host for the captions; with an empty site it turns to the local guide,
 * which findGuide seeks beside the program and then up the folder tree. A missing guide is not an
 * error: the target then names the first place tried above the program's folder.
 */
#include "forms/link_description.h"

#include <system_error>

#if !defined(ANTENNA_MAKER_URL) || !defined(ANTENNA_GUIDE_IN_PREFIX)
#error "ANTENNA_MAKER_URL and ANTENNA_GUIDE_IN_PREFIX are set by the build (design_tool/CMakeLists.txt)"
#endif

namespace antenna::forms::design {

std::string_view guideInPrefix() { return ANTENNA_GUIDE_IN_PREFIX; }

std::string_view configuredSite() { return ANTENNA_MAKER_URL; }

std::string utf8Path(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

namespace {

std::filesystem::path fromUtf8(std::string_view text) {
  // Going through char8_t makes the path read the bytes as UTF-8 instead of the system's narrow
  // encoding.
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

bool isFile(const std::filesystem::path& path) {
  // With an error code the query does not throw; a path that cannot be examined counts as no file.
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

std::filesystem::path findGuide(const std::filesystem::path& programDir) {
  std::error_code ignored;
  std::filesystem::path dir = std::filesystem::absolute(programDir, ignored);
  // absolute() gives an empty path on failure, so the search goes on from the folder as passed.
  if (dir.empty()) dir = programDir;
  const std::filesystem::path beside = (dir / kGuideFileName).lexically_normal();
  if (isFile(beside)) return beside;
  std::filesystem::path up = dir;
  std::filesystem::path installedPlace;
  for (int level = 0; level < kGuideSearchLevels; ++level) {
    up /= "..";
    const std::filesystem::path candidate = (up / fromUtf8(guideInPrefix())).lexically_normal();
    if (level == 0) installedPlace = candidate;
    if (isFile(candidate)) return candidate;
  }
  return installedPlace;
}

std::string siteHost(std::string_view address) {
  const std::size_t scheme = address.find("://");
  std::string_view rest = scheme == std::string_view::npos ? address : address.substr(scheme + 3);
  // The path goes first, so an '@' or ':' in it cannot be taken for user info or a port.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  if (rest.starts_with('[')) {  // an IPv6 address, named without its brackets
    const std::size_t close = rest.find(']');
    // For "[::1]:8080" close is 4, so three characters from index 1 give "::1"; without a closing
    // bracket the rest is kept.
    rest = rest.substr(1, close == std::string_view::npos ? close : close - 1);
  } else {
    rest = rest.substr(0, rest.find(':'));
  }
  std::string host(rest);
  for (char& c : host) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return host;
}

LinkDescription describeLink(std::string_view site, const std::filesystem::path& programDir) {
  LinkDescription link;
  if (site.empty()) {
    std::filesystem::path guide = findGuide(programDir);
    guide.make_preferred();
    link.isGuide = true;
    link.target = utf8Path(guide);
    link.bannerCaption = "天线设计工具使用说明 User guide";
    link.pageCaption = "使用说明 User guide";
    link.aboutLine = "使用说明：" + link.target;
    return link;
  }
  link.target = std::string(site);
  // The host names the site: the full address does not fit the labels' room
  // beside the page contents.
  const std::string host = siteHost(site);
  const std::string name = host.empty() ? std::string(site) : host;
  link.bannerCaption = std::string(kMakerName) + ' ' + name;
  link.pageCaption = std::string(kMakerShortName) + ' ' + name;
  link.aboutLine = "项目主页：" + std::string(site);
  return link;
}

}  // namespace antenna::forms::design
