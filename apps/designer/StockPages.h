// The two standard pages the control lists after its own: colours and pictures. Each keeps the
// values chosen for the properties until the frame applies them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <QWidget>

#include "platform/automation.h"

class QComboBox;
class QLabel;

namespace tintrail::qt {

class ColorPage final : public QWidget {
 public:
  ColorPage(AutomationObject& control, std::function<void()> markChanged,
            QWidget* parent = nullptr);
  // Chooses a colour for the selected property, as the colour chooser would.
  void ChooseColor(const QColor& color);
  void Apply();

 private:
  QColor Shown(const std::string& property) const;
  void ShowSwatch();

  AutomationObject& m_control;
  std::function<void()> m_markChanged;
  std::map<std::string, OLE_COLOR> m_chosen;
  QComboBox* m_property = nullptr;
  QLabel* m_swatch = nullptr;
};

class PicturePage final : public QWidget {
 public:
  PicturePage(AutomationObject& control, std::function<void()> markChanged,
              QWidget* parent = nullptr);
  // Chooses the picture of a file (BMP, ICO, PNG) for the selected property; false with a
  // message for a file that does not decode.
  bool ChooseFile(const QString& path);
  void Clear();
  void Apply();

 private:
  PictureRef Shown(const std::string& property) const;
  void ShowPreview();
  void Choose(PictureRef picture);

  AutomationObject& m_control;
  std::function<void()> m_markChanged;
  std::map<std::string, PictureRef> m_chosen;
  QComboBox* m_property = nullptr;
  QLabel* m_preview = nullptr;
};

}  // namespace tintrail::qt
