#pragma once
// What the field, footnote and comment members of TextControl share.

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QTextCharFormat>
#include <QTextDocument>

#include "common/platform/widgets/text_control_internal.h"

namespace vh {

// One Word-compatible comment as its hidden groups lie in the document
// (Qt positions; -1 where the file had no such group).
struct CommentPlace {
  int body = -1, mark = -1, author = -1, initials = -1, rangeStart = -1, rangeEnd = -1;
  QString tag, parent;
  int parentNumber = 0;  // from 1; 0 none or not in the text
};

struct TextControl::State::Annotations {
  int currentField = 0;
  int fieldAtCaret = 0;
  int commentAtCaret = 0;
  int highlightMode = 1;
  bool busy = false;  // the control's own edits: no caret events meanwhile
  // Comments found in the text; scanned again after each change.
  bool commentsKnown = false;
  QList<CommentPlace> comments;
  QMetaObject::Connection changed;
};

// The Qt range [from, to) of the field with the identifier, or false.
bool fieldRange(const QTextDocument *doc, int id, int *from, int *to);

}  // namespace vh
