#include "host/RecordingHost.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>

#include "platform/rounding.h"
#include "res/Resources.h"

namespace tintrail {

namespace {

// UTF-8 continuation bytes are 10xxxxxx; every other byte starts a code point.
size_t CodePoints(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

// The number and a space after it, written at out; returns the end.
char* PutNumber(char* out, char* limit, LONG value) {
  out = std::to_chars(out, limit, value).ptr;
  *out++ = ' ';
  return out;
}

}  // namespace

RecordingToolHint::RecordingToolHint(HWND control, LineWriter record)
    : m_record(std::move(record)) {
  RECT origin{};
  GetWindowRect(control, &origin);
  m_box = win::CreateHostWindow(control, RECT{origin.left, origin.top, origin.left, origin.top},
                                nullptr);
  ShowWindow(m_box, SW_HIDE);
  win::SetWindowListener(m_box, this);
}

RecordingToolHint::~RecordingToolHint() {
  win::SetWindowListener(m_box, nullptr);
  win::DestroyHostWindow(m_box);
}

bool RecordingToolHint::BoxVisible() { return IsWindowVisible(m_box) != FALSE; }

void RecordingToolHint::SetBoxVisible(bool visible) {
  // Showing the box is followed by its placement, which writes the line with the new place.
  m_showingByFlag = visible;
  ShowWindow(m_box, visible ? SW_SHOW : SW_HIDE);
  m_showingByFlag = false;
}

void RecordingToolHint::MoveLabel(double left, double top) {
  m_labelLeft = left;
  m_labelTop = top;
}

double RecordingToolHint::LabelWidth() {
  return kCellWidth * static_cast<double>(CodePoints(m_caption));
}

void RecordingToolHint::OnWindowChanged(HWND, const RECT& screenRect, bool visible, bool,
                                        HWND) {
  if (visible) {
    if (m_showingByFlag) return;
    m_shown = true;
    // Written on every move of a held pick, so the numbers are put together on the stack.
    char numbers[4 * 12];
    char* const limit = numbers + sizeof numbers;
    char* end = numbers;
    for (const LONG v : {screenRect.left, screenRect.top, screenRect.right - screenRect.left,
                         screenRect.bottom - screenRect.top})
      end = PutNumber(end, limit, v);
    m_record({"hint show ", std::string_view(numbers, static_cast<size_t>(end - numbers)),
              m_caption});
  } else if (m_shown) {
    m_shown = false;
    m_record({"hint hide"});
  }
}

RecordingHost::RecordingHost(double clientWidth, double clientHeight)
    : m_width(clientWidth), m_height(clientHeight) {
  m_window = win::CreateHostWindow(nullptr, WindowRect(), nullptr);
  m_dc = GetDC(m_window);
  m_hint = std::make_unique<RecordingToolHint>(
      m_window, [this](std::initializer_list<std::string_view> parts) { Record(parts); });
  win::SetWindowListener(m_window, this);
}

RecordingHost::~RecordingHost() {
  win::SetWindowListener(m_window, nullptr);
  m_hint.reset();
  ReleaseDC(m_window, m_dc);
  win::DestroyHostWindow(m_window);
}

void RecordingHost::NotifyPropertyChanged(std::string_view name, DISPID dispid) {
  if (m_keeping == Keeping::Records)
    m_notifications.push_back(Notification{std::string(name), dispid});
  m_dirty = true;
  Record({"notify ", name});
}

void RecordingHost::RaiseEvent(DISPID, std::string_view name) { Record({name}); }

void RecordingHost::ShowMessageBox(std::string_view utf8Text, UINT style) {
  if (m_keeping == Keeping::Records)
    m_messageBoxes.push_back(MessageBoxRecord{std::string(utf8Text), style, kLibraryTitle});
  Record({"msgbox ", utf8Text});
}

PictureRef RecordingHost::LoadResPicture(std::string_view name) {
  return res::LoadBitmapPicture(name);
}

void RecordingHost::SetClientSize(double width, double height) {
  m_width = width;
  m_height = height;
  const RECT rc = WindowRect();
  SetWindowPos(m_window, HWND_TOP, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // The window's surface follows its size, so the device context is taken afresh.
  ReleaseDC(m_window, m_dc);
  m_dc = GetDC(m_window);
}

void RecordingHost::SetWindowScreenPos(LONG x, LONG y) {
  m_left = x;
  m_top = y;
  SetWindowPos(m_window, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void RecordingHost::SetPixelsPerInch(double x, double y) {
  m_ppiX = x;
  m_ppiY = y;
}

const std::vector<std::string>& RecordingHost::Lines() const {
  for (size_t i = m_lines.size(); i < m_ends.size(); ++i) {
    const size_t start = i == 0 ? 0 : m_ends[i - 1];
    m_lines.emplace_back(m_text, start, m_ends[i] - start);
  }
  return m_lines;
}

std::vector<std::string> RecordingHost::TakeLines() {
  Lines();
  std::vector<std::string> lines;
  lines.swap(m_lines);
  m_text.clear();
  m_ends.clear();
  return lines;
}

void RecordingHost::ClearRecords() {
  m_text.clear();
  m_ends.clear();
  m_lines.clear();
  m_notifications.clear();
  m_messageBoxes.clear();
  m_dirty = false;
}

// The line is kept before the sink hears it: what the sink's handler records comes after it.
void RecordingHost::Record(std::initializer_list<std::string_view> parts) {
  const size_t start = m_text.size();
  for (const std::string_view part : parts) m_text.append(part);
  const std::string line = m_sink ? m_text.substr(start) : std::string();
  if (m_keeping == Keeping::Records) {
    m_ends.push_back(m_text.size());
  } else {
    m_text.resize(start);
  }
  if (m_sink) m_sink(line);
}

void RecordingHost::OnInvalidate(HWND, BOOL) { Record({"redraw"}); }

// The far edges saturate at the end of the coordinate range, so a window placed near it keeps
// a size instead of wrapping around.
RECT RecordingHost::WindowRect() const {
  const auto edge = [](LONG start, double extent) {
    const int64_t far = int64_t{start} + int64_t{RoundL(extent)};
    return static_cast<LONG>(std::clamp<int64_t>(far, INT32_MIN, INT32_MAX));
  };
  return RECT{m_left, m_top, edge(m_left, m_width), edge(m_top, m_height)};
}

}  // namespace tintrail
