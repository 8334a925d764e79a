// The tool hint as real windows: a box (a child of the control window until the control
// detaches it to the desktop) holding a label that sizes itself to its caption.
#pragma once

#include <windows.h>

#include <string>

#include "platform/host.h"

namespace tintrail::ocx {

class ToolHintWindows final : public ToolHintWindow {
 public:
  explicit ToolHintWindows(HWND control);
  ~ToolHintWindows() override;
  ToolHintWindows(const ToolHintWindows&) = delete;
  ToolHintWindows& operator=(const ToolHintWindows&) = delete;

  HWND BoxWindow() override { return m_box; }
  bool BoxVisible() override;
  void SetBoxVisible(bool visible) override;
  void SetBoxBackColor(COLORREF color) override;
  void SetLabelCaption(const std::string& utf8) override;
  void SetLabelTextColor(COLORREF color) override;
  void MoveLabel(double left, double top) override;
  double LabelWidth() override;
  double LabelHeight() override;

  HWND LabelWindow() const { return m_label; }

  static void UnregisterClasses();

 private:
  static LRESULT CALLBACK BoxProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK LabelProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void FitLabel();

  HWND m_box = nullptr;
  HWND m_label = nullptr;
  COLORREF m_backColor = 0;
  COLORREF m_textColor = 0;
  std::wstring m_caption;
  SIZE m_labelSize{};
};

}  // namespace tintrail::ocx
