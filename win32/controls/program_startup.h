#pragma once
// What every Windows program of ours does first, before any window exists:
// the calculations' x87 settings, the regional decimal separator, the common
// controls (tab controls among them) and the bundled fonts.
//
//   int WINAPI wWinMain(...) {
//     antenna::win32::startProgram();
//     CalculatorWindow Form1; ...
namespace antenna::win32 {

void startProgram();

}  // namespace antenna::win32
