#pragma once
// frmFootnoteManage: the footnotes of the active text.  The user writes a
// new footnote in a box of its own, lists the text's footnotes, goes to
// one, copies all of them into a second box, brings back the box as it was
// at the last closing, and opens, saves or appends footnote texts as
// files.  The manager is modal; the document window performs the insertion
// or the move it asks for (annotationValues().FootnoteAction) afterwards.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QMenuBar;
class QPushButton;
class QLabel;
class QSplitter;

namespace vh {
class TextControl;
}

namespace vh::scribe {

// Appends (or, atStart, puts before) the footnote's RTF to a footnote
// file with the separator line between.  A file that cannot be read is
// left as it is, and said; the file is written whole or not at all.
bool AppendFootnoteToFile(const QString &path, const QByteArray &footnoteRtf, bool atStart, QWidget *owner = nullptr);
// "+-" 32 times and "+".
QString footnoteSeparator();

class frmFootnoteManage : public QDialog, public ModalDriver<frmFootnoteManage> {
 public:
  explicit frmFootnoteManage(TextControl *document, QWidget *parent = nullptr);
  ~frmFootnoteManage() override;
  static void showModal(TextControl *document, QWidget *parent = nullptr);

  QMenuBar *menuBar;
  QListWidget *List1;
  TextControl *TXNewFootnote, *TXAllFootnotes;
  QPushButton *cmdInsertFootnote, *cmdOpen, *cmdSaveAs, *cmdAppend, *cmdGoto, *cmdListAll, *cmdExit, *cmdStopOp;
  QLabel *Label1;
  QSplitter *imgSplitH;
  bool Loading = true;
  bool StopFlag = false;

  void FillFootnoteList();
  void Form_Activate();
  void InsertFootnote();
  void GotoFootnote();
  void ListAllFootnotes();
  void RecoverPreviousFootnote();
  void SetFontAndZoom();
  void OpenFootnote();
  void SaveFootnote();
  void AppendToFootnote();
  // The splitter bar's top in the window (pixels), kept in the settings.
  int splitterBarTop() const;
  void setSplitterBarTop(int top);
  // "&Small strings": the small strings window writes into the new-footnote box.
  void ShowSmallStrings();
  // The clipboard viewer, retrieving into the box last typed in.
  void ViewAndPaste();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  TextControl *lastBox_ = nullptr;
  QString pickFile(const QString &title, const QString &proposed, bool save);
  void keepOnClosing();
  TextControl *doc_;
  bool kept_ = false;
  bool splitterPlaced_ = false;
};

}  // namespace vh::scribe
