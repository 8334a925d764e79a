// The form file: a JSON document with, per control, its name, place, size and property bag.
// docs/persistence.md describes the format.
#pragma once

#include <string>
#include <vector>

#include <QByteArray>

#include "platform/propertybag.h"

namespace tintrail::io {

struct FormControl {
  std::string name;
  int left = 0;
  int top = 0;
  int width = 320;
  int height = 240;
  PropertyBag bag;  // the keys WriteProperties wrote
};

struct Form {
  std::vector<FormControl> controls;
};

// Reads a form file. A file that cannot be read, is not JSON, is not a form or holds a
// picture that does not decode gives false and one message naming the file and the fault;
// form is then left as it was.
bool LoadForm(const std::string& path, Form& form, std::string& error);
// The same on bytes already read; fileName only names the source in the message.
bool ParseForm(const QByteArray& bytes, const std::string& fileName, Form& form,
               std::string& error);

// Writes the form beside the old file and renames it over, so a failed save loses nothing.
bool SaveForm(const std::string& path, const Form& form, std::string& error);
// The document SaveForm writes; false when a picture cannot be kept.
bool FormToJson(const Form& form, QByteArray& out, std::string& error);

}  // namespace tintrail::io
