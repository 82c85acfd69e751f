#pragma once
// VH_Scribe's form of the footnote window: its settings, the recovery of
// the box as it was at the last closing, the small strings, the storage
// area and the clipboard viewer writing into the boxes, and a click in the
// list showing the footnote.  The document window performs the insertion
// or the move it asks for (annotationValues().FootnoteAction) afterwards.

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/footnote_manager.h"

class QPushButton;

namespace vh::scribe {

using vh::AppendFootnoteToFile;
using vh::footnoteSeparator;

class frmFootnoteManage : public vh::frmFootnoteManage, public ModalDriver<frmFootnoteManage> {
 public:
  explicit frmFootnoteManage(TextControl *document, QWidget *parent = nullptr);
  ~frmFootnoteManage() override;
  static void showModal(TextControl *document, QWidget *parent = nullptr);

  void Form_Activate();
  void RecoverPreviousFootnote();
  // "&Small strings": the small strings window writes into the new-footnote box.
  void ShowSmallStrings();
  // The clipboard viewer, retrieving into the box last typed in.
  void ViewAndPaste();

  QPushButton *cmdDirLister, *cmdYourBrowser, *cmdExplorer, *cmdFileScanner, *cmdDesktop, *cmdASCII, *cmdCumulativeClip,
      *cmdwordList, *cmdViewAndPaste, *cmdUnicode;
  // The boxes' keys, as their key-down handlers get them.
  void newFootnoteKeyDown(int &key, int &shift);
  void allFootnotesKeyDown(int &key, int &shift);
  // Kinds 0 "//", 1 "[]", 2 "{}", 3 the typographic double quotes; only
  // with nothing selected, the caret then between the two.
  void InsertBracketPair(int kind);
  void WordList();
  void AsciiSymbols();
  void UnicodeTables();
  void CumulativeClip();
  void EnterDate();
  static void ChangeCase(TextControl &box, bool upper);
  // On the active text's folder.
  static void DirectoryLister();
  static void ExploreTextFolder();
  static void SmallExplorerOnTextFolder();
  static void RunBrowserProgram();

 protected:
  void handOver(int action, int number, const QByteArray &rtf) override;
  void handOverNothing() override;
  QString pickFootnoteFile(const QString &title, const QString &proposed, bool save) override;
  void keepBoxDefaults(int zoom, const QString &fontName, double fontSize) override;
  bool loadBox(TextControl &box, const QString &path, int format) override;
  bool saveBox(TextControl &box, const QString &path, int format) override;
  void closing() override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void addEditingAids();
  TextControl *lastBox_ = nullptr;
  bool splitterPlaced_ = false;
};

}  // namespace vh::scribe
