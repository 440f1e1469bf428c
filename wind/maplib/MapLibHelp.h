#pragma once
// Help of the map library's windows: F1 anywhere in one of them asks the program's help
// for the window's context. The program installs how help is shown.
#include <functional>

class QWidget;

namespace MapLibHelp {

constexpr int LocationContext = 28; // the square and location pickers
constexpr int AnalysisContext = 32; // the roughness analysis

void setHandler(std::function<void(int)> handler);
void show(int context);
// F1 in window or any of its children shows help at context.
void install(QWidget* window, int context);

} // namespace MapLibHelp
