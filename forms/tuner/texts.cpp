#include "forms/tuner/texts.h"

#include <array>
#include <cstddef>
#include <string>

namespace antenna::forms::tuner {
namespace {

struct TextRow {
  TextId id;
  const char* chinese;
  const char* english;
};

// Captions keep to the symbol and its unit, so they fit the narrow caption
// column in either language; the screen-reader names say in words what the
// symbol stands for.
constexpr TextRow kTexts[] = {
    {TextId::kNone, "", ""},
    {TextId::kWindowTitle, "13.56MHz 天线调谐工作台", "13.56 MHz Antenna Tuning Workbench"},

    {TextId::kMenuFile, "文件", "File"},
    {TextId::kMenuOpenMeasurement, "打开测量文件…", "Open Measurement…"},
    {TextId::kMenuOpenTunedMeasurement, "打开调谐后天线的测量…", "Open Tuned Antenna Measurement…"},
    {TextId::kMenuOpenDesign, "打开设计…", "Open Design…"},
    {TextId::kMenuSaveDesign, "保存设计…", "Save Design…"},
    {TextId::kMenuRecentFiles, "最近使用的文件", "Recent Files"},
    {TextId::kMenuExportPlots, "导出曲线图…", "Export Plots…"},
    {TextId::kMenuExportSweep, "导出扫频数据 (CSV)…", "Export Sweep (CSV)…"},
    {TextId::kMenuExportReport, "导出报告 (HTML)…", "Export Report (HTML)…"},
    {TextId::kMenuQuit, "退出", "Quit"},
    {TextId::kMenuLanguage, "语言", "Language"},
    {TextId::kMenuChinese, "中文", "中文 (Chinese)"},
    {TextId::kMenuEnglish, "English (英文)", "English"},

    {TextId::kCoilGroup, "线圈", "Coil"},
    {TextId::kCoilSourceCaption, "来源", "Source"},
    {TextId::kCoilSourceName, "线圈参数来源", "Coil values from"},
    {TextId::kSourceGeometry, "几何尺寸", "Geometry"},
    {TextId::kSourceTyped, "直接输入", "Typed values"},
    {TextId::kSourceMeasurement, "测量文件", "Measurement"},
    {TextId::kCoilShapeCaption, "形状", "Shape"},
    {TextId::kCoilShapeName, "线圈形状", "Coil shape"},
    {TextId::kShapeRectangle, "矩形", "Rectangle"},
    {TextId::kShapeCircle, "圆形", "Circle"},
    {TextId::kOutlineSideACaption, "a (mm)", "a (mm)"},
    {TextId::kOutlineSideAName, "外形边长 a (mm)", "Outline side a (mm)"},
    {TextId::kOutlineSideBCaption, "b (mm)", "b (mm)"},
    {TextId::kOutlineSideBName, "外形边长 b (mm)", "Outline side b (mm)"},
    {TextId::kOutlineDiameterCaption, "d (mm)", "d (mm)"},
    {TextId::kOutlineDiameterName, "外形直径 d (mm)", "Outline diameter d (mm)"},
    {TextId::kTurnsCaption, "N", "N"},
    {TextId::kTurnsName, "圈数 N", "Turns N"},
    {TextId::kTraceWidthCaption, "w (mm)", "w (mm)"},
    {TextId::kTraceWidthName, "线宽 w (mm)", "Trace width w (mm)"},
    {TextId::kTraceSpacingCaption, "s (mm)", "s (mm)"},
    {TextId::kTraceSpacingName, "线距 s (mm)", "Trace spacing s (mm)"},
    {TextId::kCopperThicknessCaption, "t (mm)", "t (mm)"},
    {TextId::kCopperThicknessName, "铜厚 t (mm)", "Copper thickness t (mm)"},
    {TextId::kCoilInductanceCaption, "L (nH)", "L (nH)"},
    {TextId::kCoilInductanceName, "线圈电感 L (nH)", "Coil inductance L (nH)"},
    {TextId::kCoilResistanceCaption, "R (Ω)", "R (Ω)"},
    {TextId::kCoilResistanceName, "线圈电阻 R (Ω)", "Coil resistance R (Ω)"},
    {TextId::kCoilCapacitanceCaption, "Cant (pF)", "Cant (pF)"},
    {TextId::kCoilCapacitanceName, "线圈自身电容 Cant (pF)", "Coil self-capacitance Cant (pF)"},
    {TextId::kMeasurementFileCaption, "文件", "File"},
    {TextId::kMeasurementFileName, "测量文件名", "Measurement file name"},
    {TextId::kOpenMeasurementButton, "打开…", "Open…"},
    {TextId::kOpenMeasurementName, "打开测量文件", "Open measurement file"},
    {TextId::kFitCaption, "拟合", "Fit"},
    {TextId::kFitName, "测量拟合结果", "Measurement fit"},

    {TextId::kCircuitGroup, "匹配电路", "Matching circuit"},
    {TextId::kTopologyCaption, "拓扑", "Topology"},
    {TextId::kTopologyName, "匹配拓扑", "Matching topology"},
    {TextId::kTopologySingleEnded, "单端 50 Ω", "Single-ended 50 Ω"},
    {TextId::kTopologyDifferential, "差分直接匹配", "Differential direct match"},
    {TextId::kTopologyBehindEmcFilter, "EMC 滤波器之后", "Behind the EMC filter"},
    {TextId::kTopologyBalun, "50 Ω 天线经巴伦", "50 Ω antenna through a balun"},
    {TextId::kPresetCaption, "预设", "Preset"},
    {TextId::kPresetName, "协议预设", "Protocol preset"},
    {TextId::kPresetIso14443, "ISO/IEC 14443 (Q = 35)", "ISO/IEC 14443 (Q = 35)"},
    {TextId::kPresetIso15693, "ISO/IEC 15693 (Q = 100)", "ISO/IEC 15693 (Q = 100)"},
    {TextId::kPresetCustomQ, "自定义 Q", "Custom Q"},
    {TextId::kQualityCaption, "Q", "Q"},
    {TextId::kQualityName, "目标品质因数 Q", "Target quality factor Q"},
    {TextId::kTargetImpedanceCaption, "Za (Ω)", "Za (Ω)"},
    {TextId::kTargetImpedanceName, "匹配目标阻抗 Za (Ω)", "Matching target impedance Za (Ω)"},
    {TextId::kFilterInductanceCaption, "L0 (nH)", "L0 (nH)"},
    {TextId::kFilterInductanceName, "EMC 滤波电感 L0 (nH)", "EMC filter inductance L0 (nH)"},
    {TextId::kFilterCapacitanceCaption, "C0 (pF)", "C0 (pF)"},
    {TextId::kFilterCapacitanceName, "EMC 滤波电容 C0 (pF)", "EMC filter capacitance C0 (pF)"},
    {TextId::kPartSeriesCaption, "系列", "Series"},
    {TextId::kPartSeriesName, "标准元件系列", "Standard part series"},
    {TextId::kSeriesE6, "E6", "E6"},
    {TextId::kSeriesE12, "E12", "E12"},
    {TextId::kSeriesE24, "E24", "E24"},
    {TextId::kSeriesE48, "E48", "E48"},
    {TextId::kSeriesE96, "E96", "E96"},
    {TextId::kSeriesE192, "E192", "E192"},
    {TextId::kToleranceCaption, "公差 (%)", "Tol. (%)"},
    {TextId::kToleranceName, "元件公差 (%)", "Part tolerance (%)"},
    {TextId::kParallelPairsCheck, "允许两只并联", "Allow parallel pairs"},

    {TextId::kResultsGroup, "结果", "Results"},
    {TextId::kExactPartsCaption, "精确值", "Exact"},
    {TextId::kExactPartsName, "精确元件值", "Exact part values"},
    {TextId::kStandardPartsCaption, "标准件", "Standard"},
    {TextId::kStandardPartsName, "选用的标准元件", "Chosen standard parts"},
    {TextId::kPartErrorCaption, "误差 (%)", "Error (%)"},
    {TextId::kPartErrorName, "标准元件误差 (%)", "Standard part error (%)"},
    {TextId::kResonanceCaption, "Fr (MHz)", "Fr (MHz)"},
    {TextId::kResonanceName, "谐振频率 Fr (MHz)", "Resonant frequency Fr (MHz)"},
    {TextId::kResultQualityCaption, "Q", "Q"},
    {TextId::kResultQualityName, "实际品质因数 Q", "Resulting quality factor Q"},
    {TextId::kInputImpedanceCaption, "Zin (Ω)", "Zin (Ω)"},
    {TextId::kInputImpedanceName, "输入阻抗 Zin (Ω)", "Input impedance Zin (Ω)"},
    {TextId::kReturnLossCaption, "RL (dB)", "RL (dB)"},
    {TextId::kReturnLossName, "回波损耗 RL (dB)", "Return loss RL (dB)"},
    {TextId::kTuningWindowCaption, "调谐窗口", "Window"},
    {TextId::kTuningWindowName, "调谐窗口判定", "Tuning window verdict"},
    {TextId::kProtocolCaption, "协议", "Protocols"},
    {TextId::kProtocolName, "协议判定", "Protocol verdicts"},
    {TextId::kYieldCaption, "良率 (%)", "Yield (%)"},
    {TextId::kYieldName, "良率 (%)", "Yield (%)"},
    {TextId::kAdviceCaption, "建议", "Advice"},
    {TextId::kAdviceName, "调谐建议", "Tuning advice"},
    {TextId::kReasonsCaption, "原因", "Reasons"},
    {TextId::kReasonsName, "无法匹配的原因", "Why no match exists"},

    {TextId::kSmithPlotTitle, "史密斯圆图", "Smith chart"},
    {TextId::kImpedancePlotTitle, "|Z| 与相位", "|Z| and phase"},
    {TextId::kReturnLossPlotTitle, "回波损耗", "Return loss"},
    {TextId::kCurrentPlotTitle, "天线电流", "Antenna current"},

    {TextId::kMeasurementFilesFilter, "测量文件 (*.s1p *.s2p *.csv *.txt)",
     "Measurements (*.s1p *.s2p *.csv *.txt)"},
    {TextId::kDesignFilesFilter, "设计 (*.json)", "Designs (*.json)"},
    {TextId::kPlotFilesFilter, "曲线图 (*.svg *.png)", "Plots (*.svg *.png)"},
    {TextId::kSweepFilesFilter, "扫频数据 (*.csv)", "Sweep (*.csv)"},
    {TextId::kReportFilesFilter, "报告 (*.html)", "Report (*.html)"},

    {TextId::kUnsavedChangesQuestion, "设计有未保存的更改。先保存吗？",
     "The design has unsaved changes. Save them first?"},
    // After a file or plot name: "design.json: not saved: N: …".
    {TextId::kNotSavedBecause, "：未保存：", ": not saved: "},
    {TextId::kNoSweepToExport, "：没有可导出的扫频数据", ": there is no sweep to export"},
    {TextId::kNothingDrawnToExport, "：没有画出可导出的内容", ": nothing drawn to export"},
    {TextId::kSaveButton, "保存", "Save"},
    {TextId::kDiscardButton, "不保存", "Don't Save"},
    {TextId::kCancelButton, "取消", "Cancel"},

    {TextId::kReadOutCurrentPeak, "{1}（电流峰值 {2}）", "{1} (current peak {2})"},
    {TextId::kReadOutExactMatch, "\u221E（完全匹配）", "\u221E (exact match)"},
    {TextId::kReadOutInside, "在窗口内", "inside"},
    {TextId::kReadOutOutside, "在窗口外", "outside"},
    {TextId::kReadOutWindow, "{1}：|Z| {2} Ω ± {3} %，± {4}°", "{1} |Z| {2} Ω ± {3} %, ± {4}°"},
    {TextId::kReadOutWithin, "未超限", "within"},
    {TextId::kReadOutOver, "超限", "over"},
    {TextId::kReadOutProtocol, "{1}：{2}，Q {3}", "{1}: {2}, Q {3}"},
    {TextId::kReadOutYield, "{1}（共 {2} 次试验）", "{1} (of {2} trials)"},
    {TextId::kReadOutNoPhaseCrossing, "相位在 {1} 至 {2} MHz 之间不过零（无损元件的极点不计）",
     "the phase does not cross 0 between {1} to {2} MHz (a lossless part's pole does not count)"},
    {TextId::kReadOutEdgeOutsideBand, "线圈电流的一个 −3 dB 边沿在 {1} 至 {2} MHz 之外",
     "a -3 dB edge of the coil current lies outside {1} to {2} MHz"},
    {TextId::kReadOutNoCurrentPeak, "线圈电流在 {1} 至 {2} MHz 之间没有峰值",
     "the coil current has no peak between {1} to {2} MHz"},
    {TextId::kReadOutFit, "L {1} nH，R {2} Ω，C {3} pF，自谐振 {4} MHz，残差 {5} %",
     "L {1} nH, R {2} Ω, C {3} pF, SRF {4} MHz, residual {5} %"},
    {TextId::kReadOutFitRefused, "无法拟合：{1}", "not fitted: {1}"},

    {TextId::kReasonCannotCompute, "无法计算：{1}", "cannot compute: {1}"},
    {TextId::kReasonNote, "注意：{1}", "note: {1}"},
    {TextId::kNoMatch, "无法匹配：{1}", "no match: {1}"},
    {TextId::kNoMatchSelfResonantBelowCarrier,
     "无法匹配，线圈的自谐振不高于载波：线圈自身约在 {1} MHz 谐振，不高于 {2} MHz，"
     "在那里已不是电感，什么都调不了它",
     "no match, the coil resonates at or below the carrier: it resonates by itself at about "
     "{1} MHz, at or below {2} MHz, so it is no longer an inductor there and nothing tunes it"},
    {TextId::kNoMatchSelfResonanceTooClose,
     "无法匹配，线圈的自谐振离载波太近：线圈自身约在 {1} MHz 谐振，{2} MHz 处的有效电感是 L 的 "
     "{3} 倍（最多接受 {4} 倍），匹配会取决于不确定的自身电容",
     "no match, the coil's self-resonance is too close: it resonates by itself at about {1} MHz; "
     "at {2} MHz its effective inductance is {3} times L (at most {4} is accepted), so the match "
     "would rest on the self-capacitance's uncertain value"},
    {TextId::kNoMatchCoilBelowTargetQ,
     "无法匹配，线圈自身的 Q 已低于目标 Q：{1} MHz 处线圈自身的 Q 为 {2}，低于目标 Q {3}，"
     "Rext 将为 {4} Ω",
     "no match, the coil's own Q is below the target: at {1} MHz the coil's own Q is {2}, below "
     "the target Q {3}, so Rext would be {4} Ω"},
    {TextId::kNoMatchConductanceTooHigh,
     "无法匹配，线圈的并联电阻低于要匹配的电阻：线圈连同 Rext 在 {1} MHz 的电导为 {2} mS，"
     "高于 1/{3} Ω = {4} mS，电容无法提高它（更大的电感或更高的 Q 可以）",
     "no match, the coil's parallel resistance is too low: the coil with Rext has a conductance "
     "of {2} mS at {1} MHz, above 1/{3} Ω = {4} mS, and capacitors cannot raise it (more "
     "inductance or a higher Q would)"},
    {TextId::kNoMatchShuntCapacitorNegative,
     "无法匹配，C2 将为负值：C2 将为 {1} pF，在此 Q 下线圈的电抗对 {2} Ω 来说太大"
     "（更小的电感、更低的 Q 或更高的目标阻抗可以）",
     "no match, C2 would be negative: C2 would be {1} pF, the coil's reactance being too large "
     "for {2} Ω at this Q (less inductance, a lower Q or a higher target would do)"},
    {TextId::kNoMatchSeriesCapacitorNegative,
     "无法匹配，C1 将为负值：C1 将为 {1} pF，EMC 滤波器在匹配网络前留下的感抗多于串联电容能抵消的",
     "no match, C1 would be negative: C1 would be {1} pF, as in front of the matching network "
     "the EMC filter leaves more inductive reactance than a series capacitor can tune out"},

    {TextId::kRefusalEmpty, "{1}：未填写（请输入例如 {2}）", "{1}: is empty (type e.g. {2})"},
    {TextId::kRefusalNotANumber, "{1}：“{2}”不是数字（请输入例如 {3}）",
     "{1}: \"{2}\" is not a number (type e.g. {3})"},
    {TextId::kRefusalExampleWithUnit, "{1} 或 {2}", "{1} or {2}"},
    // After a typed text cut short in a sentence: "1234…(1000000 characters)".
    {TextId::kQuotedLength, "（共 {1} 个字符）", " ({1} characters)"},
    {TextId::kRefusalTooLarge, "{1}：“{2}”太大", "{1}: \"{2}\" is too large"},
    {TextId::kRefusalNotAUnit, "{1}：“{2}”不是本栏的单位（请用 {3} 等单位）",
     "{1}: \"{2}\" is not a unit of this field (give a unit like {3})"},
    {TextId::kRefusalTakesNoUnit, "{1}：本栏不带单位，“{2}”请删去",
     "{1}: \"{2}\" is not a unit of this field (give no unit)"},
    {TextId::kRefusalNotFinite, "{1}：必须是有限的数", "{1}: must be a finite number"},
    {TextId::kRefusalNotPositive, "{1}：必须大于零（输入的是 {2}）",
     "{1}: must be greater than zero (got {2})"},
    {TextId::kRefusalNegative, "{1}：不能为负（输入的是 {2}）",
     "{1}: must not be negative (got {2})"},
    {TextId::kRefusalPercentRange, "{1}：必须不小于 0 且小于 100 %（输入的是 {2}）",
     "{1}: must be from 0 to below 100 % (got {2})"},
    {TextId::kRefusalCountRange, "{1}：必须是 {2} 到 {3} 之间的整数（输入的是 {4}）",
     "{1}: must be a whole number from {2} to {3} (got {4})"},

    {TextId::kProblemUnknownPreset, "{1}：“{2}”不是已知的协议预设",
     "{1}: \"{2}\" is not a known protocol preset"},
    {TextId::kProblemSweepOrder, "扫频：终点必须高于起点（输入的是 {1} 至 {2} MHz）",
     "sweep: \"sweep to\" must lie above \"sweep from\" (got {1} to {2} MHz)"},
    {TextId::kProblemCoilGeometry, "线圈几何尺寸不可用", "the coil's geometry cannot be used"},
    {TextId::kProblemCoilLayout, "线圈几何尺寸：{1} {2}", "coil geometry: {1} {2}"},
    {TextId::kCoilRuleNotFinite, "必须是有限的数", "must be a finite number"},
    {TextId::kCoilRuleNotPositive, "必须大于零", "must be greater than zero"},
    {TextId::kCoilRuleNegative, "不能为负", "must not be negative"},
    {TextId::kCoilRuleBelowLeast, "必须不小于 {1}", "must be at least {1}"},
    {TextId::kCoilRuleAboveMost, "必须不大于 {1}", "must be at most {1}"},
    {TextId::kCoilRuleZeroWithSeveralTurns, "在多于一圈时必须大于零",
     "must be greater than zero when there is more than one turn"},
    {TextId::kProblemNoInductance, "线圈几何尺寸：{1}对此线圈给不出电感",
     "coil geometry: {1} gives no inductance for this coil"},
    {TextId::kProblemNoResistance, "线圈几何尺寸：无法估算此线圈的电阻",
     "coil geometry: no resistance can be estimated for this coil"},
    {TextId::kProblemModelNotForOutline, "线圈几何尺寸：{1}不适用于此外形",
     "coil geometry: {1} does not apply to this outline"},
    {TextId::kModelCalculatorRule, "计算器的 N^1.8 规则", "the calculator's N^1.8 rule"},
    {TextId::kModelModifiedWheeler, "修正 Wheeler 公式（Mohan 等，1999）",
     "modified Wheeler (Mohan et al. 1999)"},
    {TextId::kModelCurrentSheet, "电流片公式（Mohan 等，1999）",
     "current sheet (Mohan et al. 1999)"},
    {TextId::kModelSegmentSum, "分段求和（Greenhouse 1974，Grover）",
     "segment sum (Greenhouse 1974, Grover)"},
    {TextId::kProblemNoMeasurement, "线圈取自测量：尚未载入测量文件",
     "coil from a measurement: no measurement is loaded"},
    {TextId::kProblemTunedMeasurement,
     "线圈取自测量：载入的是调谐后天线的测量，不是单独线圈的测量",
     "coil from a measurement: the loaded measurement is of the tuned antenna, not of the coil "
     "alone"},
    {TextId::kProblemFitRefused, "{1}：{2}", "{1}: {2}"},
    {TextId::kCoilWarningFillRatio, "填充率 {1} 不在 0.1 至 0.9 之间，公式所称的误差范围只在此范围内成立",
     "fill ratio {1} is outside 0.1 to 0.9, where the stated error band holds"},
    {TextId::kCoilWarningSpacing, "线距为线宽的 {1} 倍，超过 3 w，公式所称的误差范围只在 3 w 以内成立",
     "spacing {1} times the trace width is above 3 w, where the stated error band holds"},
    {TextId::kCoilWarningSelfResonance,
     "估算的自谐振为 {1} MHz（匝间电容 {2} pF，共面带线模型），低于 3 × {3} MHz = {4} MHz",
     "self-resonance estimated at {1} MHz (turn-to-turn capacitance {2} pF, coplanar-strip "
     "model) is below 3 x {3} MHz = {4} MHz"},
    {TextId::kCoilWarningTurnsDoNotFit,
     "各圈放不进外形：N w + (N − 1) s = {1} mm，不小于外形尺寸 {2} mm 的一半（内径 {3} mm）",
     "the turns do not fit the outline: N w + (N - 1) s = {1} mm is not less than half the outer "
     "size {2} mm (inner size {3} mm)"},
    {TextId::kCoilWarningRectangleAsSquare,
     "此公式是为正方形建立的：{1} x {2} mm 的矩形按周长相同、边长 {3} mm 的正方形计算",
     "the form is made for a square: the {1} x {2} mm rectangle is taken as the {3} mm square of "
     "the same perimeter"},
    {TextId::kCoilWarningWholeTurnsOnly, "分段求和只能排布整圈，N = {1} 不是整数：没有结果",
     "the segment sum lays out whole turns and N = {1} is not whole: no value"},
    {TextId::kCoilWarningNoErrorBand, "N^1.8 规则没有给出误差范围：请与其他估算比较",
     "the N^1.8 rule comes with no stated error: compare it with the other estimates"},
    {TextId::kSpreadToleranceReachesZero, "{1}：公差会使它降到零或以下，无法求良率",
     "{1}: its tolerance would take it to zero or below, so there is no yield"},

    {TextId::kDesignRefused, "{1}：{2}", "{1}: {2}"},
    {TextId::kDesignTooDeep, "嵌套层数超过了设计文件应有的深度",
     "nested deeper than a design file goes"},
    {TextId::kDesignNotJson, "不是 JSON 文本（已损坏或不完整）",
     "not a JSON text (broken or cut short)"},
    {TextId::kDesignFileNotAnObject, "文件必须是一个 JSON 对象", "the file must hold a JSON object"},
    {TextId::kDesignKeyNotAnObject, "“{1}”必须是一个对象", "\"{1}\" must be an object"},
    {TextId::kDesignNotThisFormat, "不是本程序的设计文件：“format”必须是“{2}”",
     "not a design of this program: \"format\" must be \"{2}\""},
    {TextId::kDesignVersionNotWhole, "“version”必须是整数", "\"version\" must be a whole number"},
    {TextId::kDesignOtherVersion, "此设计文件的版本为 {2}，本程序读取版本 {3}（是否由更新的版本写入？）",
     "this design file is version {2}; this program reads version {3} (was it written by a "
     "newer one?)"},
    {TextId::kDesignMissing, "缺少“{1}”", "\"{1}\" is missing"},
    {TextId::kDesignUnknownKey, "“{1}”不是版本 1 设计文件中的键（请检查拼写）",
     "\"{1}\" is not a key of a version 1 design (check its spelling)"},
    {TextId::kDesignNotANumber, "“{1}”必须是数字", "\"{1}\" must be a number"},
    {TextId::kDesignNotAText, "“{1}”必须是文本", "\"{1}\" must be a text"},
    {TextId::kDesignNotAChoice, "“{1}”：“{2}”不是可选值之一",
     "\"{1}\": \"{2}\" is not one of its choices"},
    {TextId::kDesignNotASeries, "“{1}”：“{2}”不是 E3 … E192 之一",
     "\"{1}\": \"{2}\" is not one of E3 ... E192"},
    {TextId::kDesignBadValue, "“{1}”：{2}", "\"{1}\": {2}"},
    {TextId::kDesignEmptyPath, "“{1}”为空", "\"{1}\" is empty"},
    {TextId::kDesignMeasurementUnread, "其中引用的测量文件无法读取：{3}",
     "the measurement it names cannot be read: {3}"},

    {TextId::kChartFrequency, "频率", "Frequency"},
    {TextId::kChartImpedanceMagnitude, "|Z|", "|Z|"},
    {TextId::kChartPhase, "相位", "Phase"},
    {TextId::kChartReturnLoss, "回波损耗", "Return loss"},
    {TextId::kChartReturnLossDirection, "越往下匹配越好", "better match downward"},
    {TextId::kChartCurrent, "天线电流", "Antenna current"},
    {TextId::kChartCount, "次数", "Count"},
    {TextId::kChartMatch, "匹配点", "match"},
    {TextId::kChartTuningWindow, "调谐窗口", "tuning window"},
    {TextId::kChartSpread, "公差散布", "spread"},
    {TextId::kChartTrials, "次试验", "trials"},
    {TextId::kChartBandwidth, "\u22123 dB 带宽", "\u22123 dB bandwidth"},
    {TextId::kChartNominal, "标称", "nominal"},
    {TextId::kChartAt, "于", "at"},
    {TextId::kChartNoData, "无数据", "no data"},
    {TextId::kChartNormalisedTo, "归一化到", "normalised to"},
    {TextId::kChartSmithTitle, "史密斯圆图", "Smith chart"},
    {TextId::kChartImpedanceTitle, "阻抗", "Impedance"},
    {TextId::kChartReturnLossTitle, "回波损耗", "Return loss"},
    {TextId::kChartCurrentTitle, "天线电流", "Antenna current"},
    {TextId::kChartHistogramTitle, "散布", "Spread"},
    {TextId::kChartNotFinite, "非有限值，已略去", "not finite, left out"},
    {TextId::kChartOffScale, "超出刻度，最高", "off scale, up to"},
    {TextId::kChartAroundMatch, "匹配点附近", "around the match"},
    {TextId::kChartShaded, "阴影", "shaded"},
    // "lg" is how Chinese texts write the common logarithm; no bundled face
    // has both the subscript of "log₁₀" and the "Γ", and a Windows plot text
    // is drawn in one face.
    {TextId::kChartReturnLossDefinition, "RL = \u221220 lg|\u0393|，\u0393 的参考阻抗",
     "RL = \u221220 log10|\u0393|, \u0393 against"},
    {TextId::kChartPeak, "峰值", "peak"},
    {TextId::kChartCoilCurrent, "线圈电流", "coil current"},

    {TextId::kReportPlots, "图表", "Plots"},
    {TextId::kReportChecked, "是", "yes"},
    {TextId::kReportUnchecked, "否", "no"},
};

// One row per id, in the enum's order, so an id is its row's index.
constexpr bool rowsFollowTheEnum() {
  if (std::size(kTexts) != static_cast<std::size_t>(TextId::kCount)) return false;
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    if (static_cast<std::size_t>(kTexts[i].id) != i) return false;
  }
  return true;
}
static_assert(rowsFollowTheEnum(), "kTexts must hold one row per TextId, in the enum's order");

}  // namespace

std::string textWith(TextId id, Language language, std::initializer_list<std::string_view> fill) {
  const std::string_view pattern = text(id, language);
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // "{n}" with one digit n from 1 on; any other brace stays as it is.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
        pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < fill.size()) out += *(fill.begin() + n);
      i += 2;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string_view text(TextId id, Language language) {
  const auto index = static_cast<std::size_t>(id);
  if (index >= std::size(kTexts)) return {};
  const TextRow& row = kTexts[index];
  return language == Language::kChinese ? row.chinese : row.english;
}

}  // namespace antenna::forms::tuner
