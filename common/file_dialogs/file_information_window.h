#pragma once
// frmTxtInfo, "File information (asterisks before file name means text has
// been altered)": what the caller put into the host's file-information
// values (FileInfoName, FileInfoDate, FileInfoSize, FileInfoFolder,
// FileInfoTime, FileInfoToday, FileInfoWords, FileInfoPages,
// FileInfoParagraphs, FileInfoLines, FileInfoSections,
// FileInfoPreviousSave, FileInfoTimeDifference, PreviousTextSize) and the
// program's open documents.  "S&witch to item" leaves the row's slot in
// "ChosenDocumentSlot" (the caller sets it to -1 first).  Settings by role:
// "TextInfo.Width", ".Height", ".Top", ".Left", "TextInfo.NameColumn",
// "TextInfo.PathColumn", "MinParagraphSize", "CountParagraphs".

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vh {

struct LoadedDocumentInfo;

// The rows of the list: "***" or " ---", name, folder, size, saved, slot.
QStringList fileInfoRow(const LoadedDocumentInfo &document);
// "Previous size:  1,000   |  New size:  ..." ("" when no previous size).
QString fileInfoSizeLine(int previousSize, int currentLength);
QString fileInfoClipText();

class frmTxtInfo : public QDialog, public ModalDriver<frmTxtInfo> {
 public:
  explicit frmTxtInfo(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QLineEdit *Text1, *Text2, *Text3, *txtMinParagraphSize;
  QLabel *Label2, *Label3, *Label4, *Label5, *Label6, *Label13, *Label22;
  QLabel *lblWordTotal, *lblLineCount, *lblSections, *lblPrevious, *lblTimeDifference;
  QCheckBox *chkCountParagraphs;
  QTreeWidget *ListView1;
  QPushButton *cmdClip, *cmdExit, *cmdSwitch, *cmdViewFile, *cmdExplorer, *cmdDirLister;

  void ListLoadedFiles();
  void ReturnSelectedDocument();
  void ClipInfo();
  void ViewFile();

 protected:
  void done(int r) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vh
