#include "forms/about_text.h"

#include <array>
#include <string_view>

namespace antenna::forms::design {

namespace {

// One line of the memo; `withoutSite`, when set, stands in its place when
// the build names no site: the links then open the user guide, and no line
// may send the reader to a home page the program cannot show them.
// "%1" stands for the line naming what the links open, "%2" for a short
// name of it.
struct AboutLine {
  const char* text;
  const char* withoutSite = nullptr;
};

constexpr std::array<AboutLine, kAboutLineCount> kLines = {{
    {"关于13.56MHz天线设计工具"},
    {""},
    {"本工具由天线设计工具开源项目的开发者编写和维护。"},
    {"它面向使用13.56MHz非接触读卡芯片的硬件工程师，帮助设计和调整读卡器的环形天线。"},
    {"项目的源代码、参考图片和说明都公开在项目的代码仓库中，任何人都可以阅读、使用和改进。"},
    {""},
    {"本工具能做什么："},
    {"1. 根据印制电路板线圈的圈数、周长、线宽和铜厚，估算线圈的等效电阻Rant和电感Lant；"},
    {"2. 按品质因数35计算阻尼电阻Rext、串联电容Cs和并联电容Cp，把天线匹配到50欧姆；"},
    {"3. 用实际焊接的元件值核对谐振频率、频率误差和品质因数Q；"},
    {"4. 提供三种匹配电路结构、700欧姆直接匹配天线和50欧姆天线的参考图和调整流程。"},
    {""},
    {"使用提示："},
    {"计算页上的按钮请按页面顺序使用：先计算周长和线圈参数，再计算匹配电路参数，最后获取参数结果并核对。"},
    {"如果出现提示“先计算别的参数”，说明前面的某一步还没有算出结果，或者某个输入框里不是数字。"},
    {"计算结果只是估算值，最终请用阻抗分析仪或LCR电桥在13.56MHz下测量，并按参考页的流程调整。"},
    {""},
    {"关于我们："},
    {"天线设计工具开源项目是一个公开的设计辅助项目，所有讨论和修改都在项目主页上公开进行。",
     "天线设计工具开源项目是一个公开的设计辅助项目，所有讨论和修改都公开进行。"},
    {"欢迎报告问题、提出建议，也欢迎提交改进的代码、说明和参考资料。"},
    {""},
    {"联系方式："},
    {"%1"},
    {"问题反馈：请在项目主页的问题跟踪（Issues）页面提交，写明程序版本、输入的数值和看到的结果。",
     "各个页面的用法和计算方法都写在使用说明中，有问题请先阅读使用说明。"},
    {"改进建议和代码：请通过项目主页上的代码仓库提交。",
     "问题反馈和改进建议：请写明程序版本、输入的数值和看到的结果，向提供本程序的单位或个人反馈。"},
    {"项目不通过其他渠道提供支持，公开的问题和回答也方便其他使用者参考。",
     "本程序不发出任何数据，所有计算都在本程序中进行。"},
    {""},
    {"点击本页右下方或窗口顶部的链接，可以在浏览器中打开%2。"},
    {""},
    {"感谢您使用13.56MHz天线设计工具！"},
    {"—— 天线设计工具开源项目"},
}};

}  // namespace

std::string aboutText(const LinkDescription& links) {
  const std::string_view name = links.isGuide ? "使用说明" : "项目主页";
  std::string text;
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    const AboutLine& about = kLines[i];
    const std::string_view line =
        links.isGuide && about.withoutSite != nullptr ? about.withoutSite : about.text;
    if (i > 0) text += '\n';
    // Filled by hand, once per line: an address holding "%2" or the like
    // must not become a place to fill.
    if (line == "%1") {
      text += links.aboutLine;
    } else if (const std::size_t at = line.find("%2"); at != std::string_view::npos) {
      text.append(line.substr(0, at)).append(name).append(line.substr(at + 2));
    } else {
      text += line;
    }
  }
  return text;
}

}  // namespace antenna::forms::design
