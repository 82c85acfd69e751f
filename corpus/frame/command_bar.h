#pragma once
// The command bars of the corpus program's windows (the main window's side
// bar, the statistics window's bar): one column of rows 146 pixels wide and
// 64 high, each an icon above its centred, word-wrapped caption, white on
// grey; the row under the pointer black on pale cream, with a hand for the
// pointer.  The label above a bar wears its colours.

#include <QIcon>
#include <QString>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace vh::corpus {

void dressCommandBar(QListWidget *bar, QLabel *title);
QListWidgetItem *addCommandBarRow(QListWidget *bar, const QIcon &icon, const QString &caption);

}  // namespace vh::corpus
