// The form file: a JSON document with the form's caption, size and colour and, per control, its
// name, place, size, tab index, lock and property bag.
// docs/persistence.md describes the format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QByteArray>
#include <QJsonObject>

#include "apps/io/Limits.h"
#include "platform/propertybag.h"

namespace tintrail::io {

// The name of the first control the designer places on a form; a program that writes a
// control of no other name writes it under this one.
inline constexpr const char* kFirstControlName = "Tintrail1";

// What a file holds that this version does not know (written by a later one, say) is kept as
// it was read and written back as it was: a control's own fields besides its name, place,
// size and properties; its properties that name no property of the control, whatever their
// type; the form's keys besides its format, version and controls.
struct FormControl {
  std::string name;
  int left = 0;
  int top = 0;
  int width = 320;
  int height = 240;
  // Tab moves the focus in the order of the tab indices (ties in file order). A file without
  // them gives each control its place in the file.
  int tabIndex = 0;
  bool locked = false;  // the designer moves and resizes it only through the grid
  PropertyBag bag;      // the keys WriteProperties wrote
  QJsonObject unknownFields;
  QJsonObject unknownProperties;
};

// The form itself. A file without a size (version 1) gives the one FitFrame gives.
struct FormFrame {
  std::string caption = "Form1";
  int width = 640;
  int height = 480;
  uint32_t backColor = 0x8000000F;  // an OLE colour: RGB, or a system colour 0x800000nn
  QJsonObject unknownKeys;          // of the form object
};

struct Form {
  FormFrame frame;
  // In file order, which is the z-order: each lies over those before it.
  std::vector<FormControl> controls;
  // What a reader should hear of but that does not stop the load: keys that name no property.
  std::vector<std::string> warnings;
  QJsonObject unknownKeys;
};

// The form's size to the controls' far edges (at most 32767), or 640 x 480 without controls.
void FitFrame(Form& form);

// Reads a form file, version 1 or 2. A file that cannot be read or is over the size limit, is not JSON, is not
// a form, holds a picture that does not decode or is over a pixel limit, or holds a bag that
// a control cannot read (CheckFormReads) gives false and one message naming the file, the
// control, the property and the fault; form is then left as it was. A picture held by several
// properties is decoded once and shared.
bool LoadForm(const std::string& path, Form& form, std::string& error);
// The same on bytes already read; fileName only names the source in the message.
bool ParseForm(const QByteArray& bytes, const std::string& fileName, Form& form,
               std::string& error);
// The same under the given pixel limits instead of those in force.
bool ParseForm(const QByteArray& bytes, const std::string& fileName, const ReadLimits& limits,
               Form& form, std::string& error);

// Whether every control's bag reads whole, as ReadProperties reads it: each key in its read
// order converts to its property's type. False with one message naming the file, the control
// and the property for the first that does not, so a host can refuse the form before it has
// changed anything; a failed ReadProperties would leave a control half read.
bool CheckFormReads(const Form& form, const std::string& fileName, std::string& error);

// Writes the form beside the old file and renames it over, so a failed save loses nothing.
bool SaveForm(const std::string& path, const Form& form, std::string& error);
// The same, giving the document written.
bool SaveForm(const std::string& path, const Form& form, QByteArray& written, std::string& error);
// The document SaveForm writes; false when a picture cannot be kept.
bool FormToJson(const Form& form, QByteArray& out, std::string& error);

}  // namespace tintrail::io
