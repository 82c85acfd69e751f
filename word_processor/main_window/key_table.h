#pragma once
// The document window's keys: the first group (taken before anything
// else) and the main table, each row a key, its modifier sum (1 Shift,
// 2 Ctrl, 4 Alt, the whole sum must match) and the command it runs.

#include <QList>

namespace vh::scribe {

struct KeyRow {
  int key;
  int shift;
  const char *command;
  bool passedOn;  // the key reaches the text control as well
};

const QList<KeyRow> &documentFirstKeys();
const QList<KeyRow> &documentKeyTable();
const KeyRow *findKeyRow(const QList<KeyRow> &rows, int key, int shift);

}  // namespace vh::scribe
