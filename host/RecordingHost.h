// A container for tests and for `tintrail run`: it owns the control window, keeps what the
// control asks of it, and writes one line for each thing a user of the control would see.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/window/window_host.h"

namespace tintrail {

// The tool hint of the recording host: the box is a child window of the control window. Its
// label is measured as a fixed-width font would be: every character (code point) a cell of
// 6 x 12 pixels. It writes "hint show X Y W H TEXT" each time the box is placed shown and
// "hint hide" when it turns from shown to hidden.
class RecordingToolHint final : public ToolHintWindow, private win::WindowListener {
 public:
  // Writes one line made of the parts, in order.
  using LineWriter = std::function<void(std::initializer_list<std::string_view>)>;
  static constexpr double kCellWidth = 6.0;
  static constexpr double kCellHeight = 12.0;

  RecordingToolHint(HWND control, LineWriter record);
  ~RecordingToolHint() override;
  RecordingToolHint(const RecordingToolHint&) = delete;
  RecordingToolHint& operator=(const RecordingToolHint&) = delete;

  HWND BoxWindow() override { return m_box; }
  bool BoxVisible() override;
  void SetBoxVisible(bool visible) override;
  void SetBoxBackColor(COLORREF color) override { m_backColor = color; }
  void SetLabelCaption(const std::string& utf8) override { m_caption = utf8; }
  void SetLabelTextColor(COLORREF color) override { m_textColor = color; }
  void MoveLabel(double left, double top) override;
  double LabelWidth() override;
  double LabelHeight() override { return kCellHeight; }

  // What the control set, for tests.
  COLORREF BackColor() const { return m_backColor; }
  COLORREF TextColor() const { return m_textColor; }
  const std::string& Caption() const { return m_caption; }
  double LabelLeft() const { return m_labelLeft; }
  double LabelTop() const { return m_labelTop; }

 private:
  void OnWindowChanged(HWND hWnd, const RECT& screenRect, bool visible, bool topmost,
                       HWND parent) override;

  HWND m_box = nullptr;
  LineWriter m_record;
  COLORREF m_backColor = 0;
  COLORREF m_textColor = 0;
  std::string m_caption;
  double m_labelLeft = 0.0;
  double m_labelTop = 0.0;
  bool m_shown = false;          // the last line written was a show
  bool m_showingByFlag = false;  // inside SetBoxVisible(true): the placement follows
};

class RecordingHost final : public ControlHost, private win::WindowListener {
 public:
  using LineSink = std::function<void(const std::string&)>;

  // The control window at screen (0, 0) with a client area of the given size in pixels.
  RecordingHost(double clientWidth, double clientHeight);
  ~RecordingHost() override;
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;

  // ---- ControlHost ----
  HWND Window() override { return m_window; }
  HDC WindowDC() override { return m_dc; }
  double ClientWidth() override { return m_width; }
  double ClientHeight() override { return m_height; }
  // True unless set: the recording host runs the control as an application does.
  bool UserMode() override { return m_userMode; }
  void NotifyPropertyChanged(std::string_view name, DISPID dispid) override;
  void RaiseEvent(DISPID dispid, std::string_view name) override;
  bool Enabled() override { return m_enabled; }
  void SetEnabled(bool enabled) override { m_enabled = enabled; }
  int16_t MousePointer() override { return m_mousePointer; }
  void SetMousePointer(int16_t pointer) override { m_mousePointer = pointer; }
  void ShowMessageBox(std::string_view utf8Text, UINT style) override;
  PictureRef LoadResPicture(std::string_view name) override;
  double PixelsPerInchX() override { return m_ppiX; }
  double PixelsPerInchY() override { return m_ppiY; }
  ToolHintWindow& ToolHint() override { return *m_hint; }

  // ---- Settings ----
  // Resizes the control window; the control hears of it only through its Resize handler.
  void SetClientSize(double width, double height);
  void SetWindowScreenPos(LONG x, LONG y);
  void SetUserMode(bool userMode) { m_userMode = userMode; }
  void SetPixelsPerInch(double x, double y);
  // Whether the host keeps what happened (Lines, Notifications, MessageBoxes) besides giving
  // each line to the sink; a long run that only prints keeps nothing.
  enum class Keeping { Records, SinkOnly };
  // Gets every line as it is written.
  void SetLineSink(LineSink sink, Keeping keeping = Keeping::Records) {
    m_sink = std::move(sink);
    m_keeping = keeping;
  }

  // ---- What happened, in order ----
  // "Change", "Click", "notify NAME", "msgbox TEXT", "redraw", "hint show …", "hint hide".
  // The lines so far; a line written later shows in the next call, not in a kept reference.
  const std::vector<std::string>& Lines() const;
  // The lines so far, which are then forgotten.
  std::vector<std::string> TakeLines();

  struct Notification {
    std::string name;
    DISPID dispid;
  };
  const std::vector<Notification>& Notifications() const { return m_notifications; }
  struct MessageBoxRecord {
    std::string text;
    UINT style;
    std::string title;
  };
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return m_messageBoxes; }
  // Set by every property-change notification, as a container marks its form changed.
  bool Dirty() const { return m_dirty; }
  void ClearDirty() { m_dirty = false; }
  // Forgets the lines, notifications, message boxes and the dirty mark.
  void ClearRecords();

  RecordingToolHint& Hint() { return *m_hint; }

 private:
  void Record(std::initializer_list<std::string_view> parts);
  void OnInvalidate(HWND hWnd, BOOL bErase) override;
  RECT WindowRect() const;

  double m_width;
  double m_height;
  LONG m_left = 0;
  LONG m_top = 0;
  HWND m_window = nullptr;
  HDC m_dc = nullptr;
  std::unique_ptr<RecordingToolHint> m_hint;
  bool m_userMode = true;
  bool m_enabled = true;
  int16_t m_mousePointer = 0;
  double m_ppiX = 96.0;
  double m_ppiY = 96.0;
  bool m_dirty = false;
  LineSink m_sink;
  Keeping m_keeping = Keeping::Records;
  // The lines are kept end to end in one text, with where each ends, and made into strings
  // only when asked for: a held pick writes several lines on every move.
  std::string m_text;
  std::vector<size_t> m_ends;
  mutable std::vector<std::string> m_lines;  // the first lines of m_text, as strings
  std::vector<Notification> m_notifications;
  std::vector<MessageBoxRecord> m_messageBoxes;
};

}  // namespace tintrail
