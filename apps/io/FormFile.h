// The form file: a JSON document with, per control, its name, place, size and property bag.
// docs/persistence.md describes the format.
#pragma once

#include <string>
#include <vector>

#include <QByteArray>
#include <QJsonObject>

#include "apps/io/Limits.h"
#include "platform/propertybag.h"

namespace tintrail::io {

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
  PropertyBag bag;  // the keys WriteProperties wrote
  QJsonObject unknownFields;
  QJsonObject unknownProperties;
};

struct Form {
  std::vector<FormControl> controls;
  // What a reader should hear of but that does not stop the load: keys that name no property.
  std::vector<std::string> warnings;
  QJsonObject unknownKeys;
};

// Reads a form file. A file that cannot be read or is over the size limit, is not JSON, is not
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
