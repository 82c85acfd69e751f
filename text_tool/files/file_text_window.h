#pragma once
// frmFileText: the active text's file on disk beside the text in memory
// (sizes, lines, pages) and the space on the current drive.

#include <QDateTime>
#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::workbench {

class Workbench;

struct FileTextFacts {
  QString path;          // the text's caption
  bool onDisk = false;   // a file by that path exists
  qint64 diskSize = 0;
  qint64 memorySize = 0;  // its rich-text form for an .rtf name, else its plain text
  int lines = 0;
  int pages = 0;
  int pageLength = 0;
  qint64 totalSpace = 0, freeSpace = 0;
  QString currentFolder;
  QDateTime now;
};

// Lines from the line of the last character; pages from that line (from 0)
// over the page length, plus one, rounded.  A page length under one line
// counts as one.
int fileTextPages(int lastLine, int pageLength);
// The window's lines, top to bottom.
QStringList fileTextLines(const FileTextFacts &facts);

class frmFileText : public QDialog, public ModalDriver<frmFileText> {
 public:
  frmFileText(Workbench &wb, const FileTextFacts &facts, QWidget *parent = nullptr);
  // For the active text; nothing without one.
  static void showForActiveText(Workbench &wb);

  QList<QLabel *> lblFacts;
  QLabel *lblCurrentDirectory;
  QPushButton *cmdOk;
};

FileTextFacts fileTextFactsFor(const QString &path, TextControl &text, int pageLength, const QDateTime &now);

}  // namespace vh::workbench
