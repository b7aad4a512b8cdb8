/*
 * Holds the window's wording in both languages and fills numbers and names into it. The table has
 * one row per TextId in the enum's order, and a compile-time check enforces this, so text can use
 * the id directly as an index instead of searching. textWith fetches its pattern through text and
 * replaces numbered placeholders by the caller's strings. Both functions only read constant data,
 * so they need no set-up and no order of calls.
 */
#include "forms/tuner/texts.h"

#include <array>
#include <cstddef>
#include <string>

namespace antenna::forms::tuner {
namespace {

// One text in both languages. A row may be a finished text or a pattern with {1} to {9}, and the
// type does not tell which; a pattern fetched with text instead of textWith would show its braces.
// The numbers belong to the arguments and not to positions in the sentence, so a translation may
// reorder them: the Chinese row of kFitInductanceFalls uses {2}, {3}, {1} where the English one
// uses {1}, {2}, {3}. When an argument changes its meaning, both languages have to change
// together.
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

    // The tuning advice, the coil fit's doubts and refusals, and what a
    // measurement of the tuned antenna adds. The English follows the engine's
    // own sentences, which the command line prints.
    {TextId::kAdviceInside,
     "在 {1} MHz 处位于调谐窗口内：{2} Ω，|Z| {3} Ω，相位 {4}°（窗口 |Z| {5} Ω ±{6} %，相位 ±{7}°）",
     "Inside the window at {1} MHz: {2} Ω, |Z| {3} Ω, phase {4}° (window |Z| {5} Ω ±{6} %, "
     "phase ±{7}°)."},
    {TextId::kAdviceOutside,
     "在 {1} MHz 处位于调谐窗口外：{2} Ω，|Z| {3} Ω，相位 {4}°（窗口 |Z| {5} Ω ±{6} %，相位 ±{7}°）",
     "Outside the window at {1} MHz: {2} Ω, |Z| {3} Ω, phase {4}° (window |Z| {5} Ω ±{6} %, "
     "phase ±{7}°)."},
    {TextId::kAdviceStep1, "1. 用 C2 调相位：{1}：{2}，相位为 0 时 |Z| 为 {3} Ω",
     "1. Phase with C2: {1}: {2}, phase 0 at |Z| {3} Ω."},
    {TextId::kAdviceResonatesAbove, "网络谐振于 {1} MHz，高于 {2} MHz",
     "the network resonates at {1} MHz, above {2} MHz"},
    {TextId::kAdviceResonatesBelow, "网络谐振于 {1} MHz，低于 {2} MHz",
     "the network resonates at {1} MHz, below {2} MHz"},
    {TextId::kAdviceNoResonance, "{1} MHz 附近没有谐振", "no resonance near {1} MHz"},
    // {1} is the part, with kAdviceEachLine for a differential network.
    {TextId::kAdvicePartStays, "{1} 保持 {2} pF 不变", "{1} stays {2} pF"},
    {TextId::kAdvicePartMore, "{1} 增大，从 {2} pF 调到 {3} pF", "more {1}, {2} pF to {3} pF"},
    {TextId::kAdvicePartLess, "{1} 减小，从 {2} pF 调到 {3} pF", "less {1}, {2} pF to {3} pF"},
    {TextId::kAdviceEachLine, "每条线的 {1}", "{1} (each line)"},
    {TextId::kAdviceC2AgainstRule,
     "（“谐振高于载波时增大 C2”这条经验法则从此端口看不成立：此值按该端口算出）",
     " (The rule of thumb, more C2 when the resonance is above, does not hold from this port: "
     "the value is computed for it.)"},
    {TextId::kAdviceStep1NoC2,
     "1. 用 C2 调相位：C1 = {2} pF 时，单靠 C2 无法使 {1} MHz 处的相位为 0；第 2 步同时设定两者",
     "1. Phase with C2: no value of C2 alone brings the phase at {1} MHz to 0 with C1 = {2} pF; "
     "step 2 sets both."},
    // {3} is the no-match wording, as the Reasons read-out gives it.
    {TextId::kAdviceStep2NoMatch, "2. 用 C1 调 |Z|：Rext = {2} Ω 时，没有 C1 和 C2 能达到 {1} Ω：{3}",
     "2. |Z| with C1: no C1 and C2 reach {1} Ω with Rext = {2} Ω: {3}."},
    {TextId::kAdviceStep2Already, "2. 用 C1 调 |Z|：相位为 0 时 |Z| 已是 {1} Ω：{2}，{3}",
     "2. |Z| with C1: |Z| at phase 0 is {1} Ω already: {2}, {3}"},
    {TextId::kAdviceStep2Below, "2. 用 C1 调 |Z|：{1} {2} Ω，低于 {3} Ω：{4}，同时 {5}",
     "2. |Z| with C1: {1} {2} Ω, below {3} Ω: {4}, with {5}"},
    {TextId::kAdviceStep2Above, "2. 用 C1 调 |Z|：{1} {2} Ω，高于 {3} Ω：{4}，同时 {5}",
     "2. |Z| with C1: {1} {2} Ω, above {3} Ω: {4}, with {5}"},
    {TextId::kAdviceZAtPhaseZero, "相位为 0 时 |Z| 为", "|Z| at phase 0 is"},
    {TextId::kAdviceZAsItStands, "|Z| 为", "|Z| is"},
    {TextId::kAdviceRetrim, "C2 重新调到 {1} pF 以保持相位为 0，得到 {2} Ω",
     "C2 retrimmed to {1} pF to hold the phase at 0, gives {2} Ω."},
    {TextId::kAdviceC1AgainstRule,
     "（“|Z| 偏低时减小 C1”这条经验法则从此端口看不成立：此值按该端口算出）",
     " (The rule of thumb, less C1 when |Z| is low, does not hold from this port: the value is "
     "computed for it.)"},

    {TextId::kFitActivePointsDropped,
     "频段内 {2} 个点中有 {1} 个 Re Z < 0（|S11| > 1），无源线圈不会如此，已略去；请检查分析仪的校准",
     "{1} of {2} points in the band have Re Z < 0 (|S11| > 1), which a passive coil cannot give; "
     "they were left out. Check the analyser's calibration."},
    {TextId::kFitDroppedPointsRaiseR,
     "略去 Re Z < 0 的点使 13.56 MHz 处的 R 从 {1} Ω（全部点）升到 {2} Ω：Re Z 上的噪声与 R "
     "相当，R 只是上限估计",
     "leaving out the points with Re Z < 0 raises R at 13.56 MHz from {1} Ω (all points) to "
     "{2} Ω: the noise on Re Z is as large as R, so R is an upper estimate"},
    {TextId::kFitCarrierOutsideBand,
     "所用频段 {1} MHz 到 {2} MHz 不含 13.56 MHz：该处的 L 和 R 是外推得到的",
     "the band used, {1} MHz to {2} MHz, does not contain 13.56 MHz: L and R there are "
     "extrapolated from it"},
    {TextId::kFitResidualTooLarge,
     "线圈模型与测量相差 {1} %（均方根）（线圈的良好测量应低于 {2} %）：这些数据不像线圈，"
     "拟合出的数值对它描述得很差",
     "the coil model misses the measurement by {1} % rms (a good measurement of a coil gives "
     "under {2} %): these data do not look like a coil, and the numbers describe it poorly"},
    {TextId::kFitInductanceFalls,
     "L 从 {2} MHz 到 {3} MHz 下降了 {1} %，与铁氧体一样：恒定 L 的模型不成立，拟合的 L "
     "只是平均值；请在 13.56 MHz 附近的窄频段内拟合",
     "L falls by {1} % from {2} MHz to {3} MHz, as on ferrite: a constant-L model does not hold, "
     "and the fitted L is an average; fit a narrow band around 13.56 MHz"},
    // {1} a kFitParameter row, {3} (or {2}) a kFitRemedy row. The Chinese
    // parameters bring the space a Latin one needs after a character.
    {TextId::kFitHardlyDetermined, "这次扫频几乎定不出{1}（± {2} %）；{3}",
     "this sweep hardly determines {1} (± {2} %); {3}"},
    {TextId::kFitNotDetermined, "这次扫频完全定不出{1}；{2}",
     "this sweep does not determine {1} at all; {2}"},
    {TextId::kFitParameterL, " L", "L"},
    {TextId::kFitParameterR, " 13.56 MHz 处的 R", "R at 13.56 MHz"},
    {TextId::kFitParameterC, "自电容", "the self-capacitance"},
    {TextId::kFitRemedyL, "请从更低的频率扫起，远低于自谐振",
     "sweep from lower frequencies, well below the self-resonance"},
    {TextId::kFitRemedyR, "读数噪声相对 R 太大：请多次扫频取平均，或减小分析仪的中频带宽",
     "the reading's noise is large against R: average more sweeps or narrow the analyser's IF "
     "bandwidth"},
    {TextId::kFitRemedyC, "请扫到或扫过自谐振以定出它",
     "sweep up to or across the self-resonance to fix it"},
    {TextId::kFitSearchStoppedAtLimit, "最小二乘拟合在收敛前已达到求值次数上限",
     "the least squares stopped at its evaluation limit before it converged"},
    {TextId::kFitInvalidOptions, "拟合的频段或猜测的线圈不可用",
     "the band or the guessed coil of the fit is not usable"},
    {TextId::kFitPointFrequency, "第 {1} 个点：频率不是大于 0 的有限数",
     "point {1}: the frequency is not a finite number above 0"},
    {TextId::kFitPointImpedanceNotFinite, "第 {1} 个点（{2} MHz）：阻抗不是有限数",
     "point {1} ({2} MHz): the impedance is not a finite number"},
    {TextId::kFitPointImpedanceZero, "第 {1} 个点（{2} MHz）：阻抗为 0，即短路",
     "point {1} ({2} MHz): the impedance is 0, a short circuit"},
    {TextId::kFitDuplicateFrequency, "{1} MHz 处有两个点：不清楚测的是哪一个",
     "two points at {1} MHz: which one was measured is unclear"},
    {TextId::kFitTooFewPoints, "频段内只有 {1} 个可用的点，拟合至少需要 {2} 个",
     "only {1} usable points in the band, and the fit needs at least {2}"},
    {TextId::kFitTooFewDropped, "（{1} 个因 Re Z < 0 被略去）", " ({1} dropped with Re Z < 0)"},
    {TextId::kFitTooFewOutside, "（{1} 个在频段外）", " ({1} outside the band)"},
    {TextId::kFitLowEndNotInductive,
     "频段低端（{1} MHz）的电抗不是感性的，L 不会为正：这不是线圈，或扫频起点已高于其自谐振；"
     "请从更低的频率扫起",
     "the reactance at the low end of the band ({1} MHz) is not inductive, so L would not be "
     "positive: this is not a coil, or the sweep starts above its self-resonance; sweep from a "
     "lower frequency"},
    {TextId::kFitNoInductance,
     "拟合在这些数据中找不到可与零区分的电感：这不是线圈，或在这些频率上其电抗被 R 淹没",
     "the fit finds no inductance distinguishable from zero in these data: this is not a coil, "
     "or its reactance is lost in R at these frequencies"},
    {TextId::kFitSearchFailed, "最小二乘拟合对这些点找不到有限的线圈参数",
     "the least squares found no finite coil for these points"},
    {TextId::kFitModelDoesNotFit,
     "拟合找到的最佳线圈与测量相差 {1} %（均方根）：这些数据不像线圈（远超出可用频段的铁氧体、"
     "电容，还是整个网络？）",
     "the best coil the fit finds misses the measurement by {1} % rms: these data do not look "
     "like a coil (a ferrite far past its useful band, a capacitor, or a whole network?)"},

    {TextId::kMeasuredCoarseSpacing,
     "载波附近的测量点相距 {1} kHz：该处的阻抗是插值得到的，在谐振附近不准",
     "the measured points around the carrier are {1} kHz apart: the impedance there is "
     "interpolated and rough near a resonance"},
    {TextId::kMeasuredPointsLeftOut, "略去了 {1} 个测量点：在这些点上元件掩盖了线圈",
     "{1} measured points left out: the parts hide the coil there"},
    {TextId::kMeasuredSweepShort, "{1}：扫频未达到判定窗口所在的 {2} MHz",
     "{1}: the sweep does not reach {2} MHz, where the window is judged"},
    {TextId::kMeasuredCoilNotFitted, "元件后面的线圈无法拟合：{1}",
     "the coil behind the parts cannot be fitted: {1}"},
    {TextId::kMeasuredBoardNotTuned, "电路板无法调谐：{1}", "the board cannot be tuned: {1}"},
};

// One row per id, in the enum's order, so an id is its row's index.
constexpr bool rowsFollowTheEnum() {
  // The length is compared first. If a row were missing at the very end, the loop below would
  // still find its rows in place, and only this line would notice. It relies on kCount standing
  // last in the enum, with the ids numbered from 0 without gaps.
  if (std::size(kTexts) != static_cast<std::size_t>(TextId::kCount)) return false;
  // Runs during compilation, which a constexpr function allows for a plain loop over a constexpr
  // table, so the check costs nothing when the program starts.
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    // Catches rows that are swapped or repeated while the total is still right. kMenuFile is row 2
    // and kMenuOpenMeasurement row 3: with the two exchanged, i = 2 would meet id 3 and the check
    // would fail.
    if (static_cast<std::size_t>(kTexts[i].id) != i) return false;
  }
  // From here on kTexts[id].id == id holds for every id below kCount, which is what the lookup in
  // text builds on.
  return true;
}
// Adding an id without its row, or a row out of place, stops the build, where it would otherwise
// make the window show the neighbouring text. The strings themselves are not examined: a
// placeholder left out of one language, or a pattern with more placeholders than its callers fill,
// passes this check and has to be looked for by hand.
static_assert(rowsFollowTheEnum(), "kTexts must hold one row per TextId, in the enum's order");

}  // namespace

// Fills a pattern in a single pass from left to right. kRefusalCountRange in English with {"Turns
// N", "1", "20", "0"} gives "Turns N: must be a whole number from 1 to 20 (got 0)". The views in
// fill need to stay valid only during the call, as the result is a string of its own; callers may
// therefore pass temporaries directly in the braces.
std::string textWith(TextId id, Language language, std::initializer_list<std::string_view> fill) {
  // The view points at a string literal, so it stays valid throughout. An id outside the table
  // gives an empty pattern, and the result is then empty whatever fill holds.
  const std::string_view pattern = text(id, language);
  // The output is kept apart from the pattern, so inserted text is not scanned again. A user who
  // types "{1}" into a field sees just that quoted back, and not the field's name in its place.
  std::string out;
  // Steps over bytes, not characters. That works for the Chinese patterns because in UTF-8 the
  // bytes of a multi-byte character are all 0x80 or above and cannot be mistaken for a brace or a
  // digit. The length test in the condition comes before the reads at i + 1 and i + 2, so a brace
  // among the last two bytes is copied as it is and nothing is read past the end.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // "{n}" with one digit n from 1 on; any other brace stays as it is.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
        pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      // Turns the digit into an index from 0: "{1}" gives 0 and "{3}" gives 2. The condition above
      // admits one digit from 1 to 9, so the subtraction cannot go below zero and a pattern can
      // address nine arguments at most. "{10}" is not a placeholder, as its third byte is not the
      // closing brace, and would be shown literally.
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      // A placeholder without an argument disappears from the sentence and is not reported. The
      // reverse is allowed too: kDesignMeasurementUnread uses only {3}, and the arguments before
      // it are simply not shown. The pointer arithmetic is there because an initializer_list has
      // no index operator.
      if (n < fill.size()) out += *(fill.begin() + n);
      // Together with the loop's own increment this skips the three bytes of the placeholder: in
      // "{1}: x" it goes from 0 to 3, the colon. It happens even when no argument was found, or
      // the digit and closing brace would be left in the sentence.
      i += 2;
    } else {
      // Ordinary text, and also a brace that opens no placeholder. The bytes are copied in order,
      // so multi-byte characters come out whole.
      out += pattern[i];
    }
  }
  return out;
}

// Looks a text up by id without copying it. The view refers to a string literal and stays valid
// for the whole run, so callers may keep it; a language switch does not change a view already
// taken, so the text has to be fetched again. Patterns come back with their placeholders unfilled.
std::string_view text(TextId id, Language language) {
  // Because the conversion is to an unsigned type, one comparison is enough below: an id cast from
  // a negative number becomes a very large index and is turned away as well.
  const auto index = static_cast<std::size_t>(id);
  // Guards against kCount, which has no row, and against numbers cast to TextId. The empty view
  // looks the same to a caller as kNone, whose row is empty in both languages, so an empty answer
  // does not by itself prove a bad id.
  if (index >= std::size(kTexts)) return {};
  // Direct indexing is right only because the static_assert above ties row positions to ids;
  // without it a misplaced row would give another control's caption with no sign of an error.
  const TextRow& row = kTexts[index];
  // Anything other than kChinese gets the English column. A third language would need a column in
  // TextRow and a choice here, or its users would read English.
  return language == Language::kChinese ? row.chinese : row.english;
}

}  // namespace antenna::forms::tuner
