#pragma once
// The key tables of the source box and the text pad as data: a key code
// and the shift states it takes (1 Shift, 2 Ctrl, 4 Alt, summed), and the
// command it runs, named as the document window knows it (its `_Clack`
// members, or the box's own insertions).  The first matching row wins.

#include <QList>
#include <QString>

namespace vh::pagewright {

struct KeyRule {
  int key = 0;
  QList<int> shifts;
  const char *command = "";
};

// The source box's insertion, clipboard and stop keys (checked before its
// other keys).
const QList<KeyRule> &sourceBoxInsertionKeys();
// The source box's command keys, in the order they are tried.
const QList<KeyRule> &sourceBoxCommandKeys();
// The text pad's keys.
const QList<KeyRule> &textPadKeys();

// The command of the first row of the table the key matches; "" for none.
QString commandOfKey(const QList<KeyRule> &table, int key, int shift);

}  // namespace vh::pagewright
