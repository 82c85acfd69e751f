#pragma once
// A settings file's layout as a table of line ranges: each range's type and
// written form.  The programs whose settings files write a blank before a
// number that is not negative (" 1") on some lines and not on others
// declare their lines from such a table and write them through it.

#include <QByteArray>
#include <initializer_list>
#include <vector>

#include "common/platform/system/positional_settings.h"

namespace vh {

struct SettingsLineRange {
  int first, last;
  SettingType type;
  bool signBlank;  // a number that is not negative is written " 1"
};

class SettingsLayout {
 public:
  SettingsLayout(std::initializer_list<SettingsLineRange> ranges) : ranges_(ranges) {}

  // Declares every line of the table.
  void declare(PositionalSettings &lines) const;
  bool writtenWithSignBlank(int line) const;
  // Every line in its written form followed by CR LF: text lines without
  // line breaks (one would move every later line), a number text that is
  // empty as "0", a blank before the numbers of the ranges that take one.
  QByteArray serialize(const PositionalSettings &lines) const;

 private:
  std::vector<SettingsLineRange> ranges_;
};

}  // namespace vh
