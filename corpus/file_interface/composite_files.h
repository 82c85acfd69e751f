#pragma once
// Composite files: several files of one folder joined into one document,
// each after a header line that names it, so that the whole can be read or
// searched as one text and later split again.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::corpus {

inline const QString kCompositeStartMarker = QStringLiteral("\u00A71 File: ");
inline const QString kCompositeEndMarker = QStringLiteral(" \u00A7");

// The header line of a joined file, with its CR LF.
QString compositeHeaderLine(const QString &name);
// The extension proposed for a composite whose first marked file is `name`.
QString compositeExtensionFor(const QString &name, bool loadHtmlAsText);
// The message when fewer than two files are marked.
QString compositeNeedsTwoFilesMessage();

// One part of a composite: the name its header gives (blanks trimmed) and
// where its content lies in the composite's text, [start, end).  The line
// break the joining puts after a header and before the next one is not
// part of the content.
struct CompositePart {
  QString name;
  qsizetype start = 0, end = 0;
};
QList<CompositePart> compositeParts(const QString &text);
// A part is written only under a plain file name: no folder, no drive, not
// "." or "..", so a composite can never write outside the listed folder.
bool isPlainPartName(const QString &name);

// frmJoinFiles: "Create composite file".
class frmJoinFiles : public QDialog, public ModalDriver<frmJoinFiles> {
 public:
  // folder: the listed folder; files: the marked names in list order.
  frmJoinFiles(const QString &folder, const QStringList &files, const QString &extension, QWidget *parent = nullptr);
  static void open(const QString &folder, const QStringList &files, const QString &extension, QWidget *parent);

  void cmdJoin_Click();
  QString outputName() const { return outputName_; }

  QLabel *Label1 = nullptr, *lblFileName = nullptr, *lblRunningCount = nullptr, *lblFinished = nullptr;
  QLineEdit *txtJoinedFile = nullptr;
  QPushButton *cmdJoin = nullptr, *cmdExit = nullptr;

 private:
  QString folder_;
  QStringList files_;
  QString outputName_;
};

}  // namespace vh::corpus
