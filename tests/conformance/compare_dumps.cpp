// Compares two dumps of gdi_cases (real GDI's and our raster's) case by case and pixel by
// pixel, printing the first differences of each case. Exit status 0 only when both agree
// completely.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Pixels stay as the text that was read, so they are compared as strings and both dumps must write
// colours with the same digits and letter case.
struct CaseDump {
  int width = 0;
  int height = 0;
  std::vector<std::string> values;
  std::vector<std::vector<std::string>> rows;
};

// The vector keeps the order of the file for reporting, while the map finds a case by name. A
// repeated name would replace the earlier entry in the map.
struct Dump {
  std::vector<std::string> order;
  std::map<std::string, CaseDump> cases;
};

// Reads a dump; the Windows side writes CR LF line ends.
bool Read(const char* path, Dump& out) {
  std::ifstream in(path);
  if (!in) return false;
  CaseDump* current = nullptr;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "case") {
      std::string name;
      CaseDump dump;
      words >> name >> dump.width >> dump.height;
      out.order.push_back(name);
      // The pointer stays valid while further cases are added, because a std::map does not move
      // its elements. The lines that follow go to this case until the next header.
      current = &(out.cases[name] = dump);
    } else if (current == nullptr) {
      // Text before the first case header belongs to no case and is skipped.
      continue;
    } else if (word == "value") {
      // The whole line is kept, so a result with another name differs just as one with another
      // number does.
      current->values.push_back(line);
    } else if (!word.empty()) {
      std::vector<std::string> row{word};
      while (words >> word) row.push_back(word);
      current->rows.push_back(row);
    }
  }
  return true;
}

constexpr int kShownPerCase = 5;

// Prints how b differs from a; returns the number of differing pixels or values.
int Compare(const std::string& name, const CaseDump& a, const CaseDump& b, long& pixels) {
  // A different shape ends the comparison here; past this point both sides have the same number of
  // rows, so b.rows[y] is in range.
  if (a.width != b.width || a.height != b.height || a.rows.size() != b.rows.size()) {
    std::printf("%s: size %dx%d in GDI, %dx%d here\n", name.c_str(), a.width, a.height, b.width,
                b.height);
    return 1;
  }
  int differences = 0;
  if (a.values != b.values) {
    // Differing values count as one difference together, however many lines are printed.
    ++differences;
    for (size_t i = 0; i < a.values.size() || i < b.values.size(); ++i) {
      const std::string va = i < a.values.size() ? a.values[i] : "(none)";
      const std::string vb = i < b.values.size() ? b.values[i] : "(none)";
      if (va != vb) std::printf("%s: GDI %s, here %s\n", name.c_str(), va.c_str(), vb.c_str());
    }
  }
  for (size_t y = 0; y < a.rows.size(); ++y) {
    for (size_t x = 0; x < a.rows[y].size(); ++x) {
      ++pixels;
      const std::string here = x < b.rows[y].size() ? b.rows[y][x] : "(none)";
      if (a.rows[y][x] == here) continue;
      // The limit applies to printing, not to counting. If the values differed, the count already
      // stands at 1 and four pixels are shown.
      if (++differences <= kShownPerCase)
        std::printf("%s: pixel (%zu, %zu) GDI %s, here %s\n", name.c_str(), x, y,
                    a.rows[y][x].c_str(), here.c_str());
    }
  }
  return differences;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: compare_dumps GDI_DUMP RASTER_DUMP\n");
    // Status 2 marks unusable input, as opposed to 1 for dumps that differ.
    return 2;
  }
  Dump gdi;
  Dump ours;
  if (!Read(argv[1], gdi) || !Read(argv[2], ours)) {
    std::fprintf(stderr, "compare_dumps: cannot read %s or %s\n", argv[1], argv[2]);
    return 2;
  }
  int failing = 0;
  long pixels = 0;
  for (const std::string& name : gdi.order) {
    const auto it = ours.cases.find(name);
    if (it == ours.cases.end()) {
      std::printf("%s: missing here\n", name.c_str());
      ++failing;
      continue;
    }
    if (Compare(name, gdi.cases[name], it->second, pixels) > 0) ++failing;
  }
  // The loop follows GDI's list and does not visit cases that the raster alone drew; unequal
  // totals reveal them.
  if (gdi.order.size() != ours.order.size()) {
    std::printf("GDI drew %zu cases, the raster %zu\n", gdi.order.size(), ours.order.size());
    ++failing;
  }
  std::printf("%zu cases, %ld pixels compared, %d cases differ\n", gdi.order.size(), pixels,
              failing);
  // An empty GDI dump also fails, since nothing would have been compared.
  return failing == 0 && !gdi.order.empty() ? 0 : 1;
}
