// The circuit-diagram window "电路图": its canvas "电路图画板", the buttons
// "刷 新", "保 存" and "退 出", and its handlers. At most one exists.
#pragma once

#include <string>

#include "platform/window.h"

namespace quendral {

inline constexpr const char* kCircuitDiagramWindowName = "CircuitDiagramWindow";
inline constexpr const char* kDiagramCanvasName = "电路图画板";

// The diagram window while it exists, else null.
WindowHandle circuitDiagramWindow();

// Makes the window (closing one that is still open), installs its canvas as
// the diagram canvas and loads it: its created event draws the diagram.
void loadCircuitDiagramWindow();

void onCircuitDiagramWindowCreated();
void onCircuitDiagramWindowRefreshButtonClick();
void onCircuitDiagramWindowSaveButtonClick();
void onCircuitDiagramWindowExitButtonClick();
void onCircuitDiagramWindowResized();
void onCircuitDiagramWindowMoved();
void onCircuitDiagramWindowDestroying();

// The save dialog's title and filter, and the messages of saving.
inline constexpr const char* kSaveDiagramTitle = "保存电路图：";
inline constexpr const char* kSaveDiagramFilter =
    "图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*";
inline constexpr const char* kSavedDiagramQuestion = "成功保存电路图片，是否查看？";
inline constexpr const char* kSaveDiagramFailed = "电路图片未能保存，请换一个文件名或位置再试。";

}  // namespace quendral
