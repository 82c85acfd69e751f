#pragma once
// A row of small buttons of a window, each known by its object name and
// told by its tip; none of them takes Enter from the window's boxes.

#include <QBoxLayout>
#include <QPushButton>
#include <QString>

#include "common/platform/system/object_names.h"

namespace vh {

inline QPushButton *addToolRowButton(QWidget *owner, QBoxLayout *row, const char *name, const char *text,
                                     const char *tip) {
  auto *b = objectNamed(new QPushButton(QString::fromLatin1(text), owner), name);
  if (*tip) b->setToolTip(QString::fromLatin1(tip));
  b->setAutoDefault(false);
  row->addWidget(b);
  return b;
}

}  // namespace vh
