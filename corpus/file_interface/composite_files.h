#pragma once
// Composite files: several files of one folder joined into one document,
// each after a header line that names it, so that the whole can be read or
// searched as one text and later split again.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "common/core/composite_format.h"
#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::corpus {

using vh::compositeHeaderLine;
using vh::compositeNeedsTwoFilesMessage;
using vh::CompositePart;
using vh::compositeParts;
using vh::isPlainPartName;
using vh::kCompositeEndMarker;
using vh::kCompositeStartMarker;

// The extension proposed for a composite whose first marked file is `name`.
QString compositeExtensionFor(const QString &name, bool loadHtmlAsText);

// frmJoinFiles: "Create composite file".
class frmJoinFiles : public QDialog, public ModalDriver<frmJoinFiles> {
 public:
  // folder: the listed folder; files: the marked names in list order;
  // kept: files the composite is never written over (the open dataset).
  frmJoinFiles(const QString &folder, const QStringList &files, const QString &extension, QWidget *parent = nullptr,
               const QStringList &kept = {});
  static void open(const QString &folder, const QStringList &files, const QString &extension, QWidget *parent,
                   const QStringList &kept = {});

  void cmdJoin_Click();
  QString outputName() const { return outputName_; }

  QLabel *Label1 = nullptr, *lblFileName = nullptr, *lblRunningCount = nullptr, *lblFinished = nullptr;
  QLineEdit *txtJoinedFile = nullptr;
  QPushButton *cmdJoin = nullptr, *cmdExit = nullptr;

 private:
  QString folder_;
  QStringList files_;
  QStringList kept_;
  QString outputName_;
};

}  // namespace vh::corpus
